// platform/render/GpuCache: the GPU copies of meshes and pictures, uploaded on first use.
// Owns the GL buffers and textures; re-uploads when a version changes (a picture's changed rows only,
// when it says which), frees what is gone or long unused.
// Used by the scene and UI passes while a frame is drawn, with the renderer's context current.
// The sources stay their owners'; the cache only remembers what it uploaded from them.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/Image.h"
#include "platform/render/Mesh.h"

namespace eng {

// This frame's vertices into a stream buffer, left bound with its vertex array: a fresh store each
// time, so the driver need not wait for the last frame's draws, of `capacity` bytes, doubled as needed.
void refillStream(GLuint vao, GLuint buffer, size_t& capacity, const void* data, size_t bytes);

class GpuCache {
public:
    struct GpuMesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        std::weak_ptr<Mesh> source;
        long long lastUsed = 0;
    };

    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Called once per drawn frame: drops what nothing has drawn for a while.
    void beginFrame(long long frame);

    const GpuMesh& mesh(const std::shared_ptr<Mesh>& mesh);
    // The picture as a texture; null gives plain white. Mipmapped pictures are for meshes.
    GLuint texture(const Image* image, bool mipmaps);
    GLuint white() const { return white_; }

private:
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        bool mipmaps = false;
        long long lastUsed = 0;
    };

    void upload(GpuMesh& gpu, const Mesh& mesh);
    void upload(GpuTexture& gpu, const Image& image, bool mipmaps);
    void uploadRows(GpuTexture& gpu, const Image& image, int top, int bottom);
    void swizzle(const Image& image, int top, int bottom);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Image*, GpuTexture> textures_;
    std::vector<float> staging_;
    std::vector<std::uint8_t> bgra_;  // a picture's bytes, blue first, on their way up
    GLuint white_ = 0;
    long long frame_ = 0;
};

}  // namespace eng
