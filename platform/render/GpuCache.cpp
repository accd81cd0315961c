/*
 * Mirrors meshes and images into GL objects, created on first request and uploaded again when the
 * source's version or shape differs. mesh() and texture() find an entry by the source's address,
 * refresh it if stale and stamp it with the current frame. beginFrame supplies that frame number,
 * so it comes before a frame's requests, and it sweeps out entries whose stamp is too old.
 * staging_ and bgra_ are scratch space reused between uploads. The GL context must be current
 * throughout, the destructor included.
 */
#include "platform/render/GpuCache.h"

#include <algorithm>

namespace eng {
namespace {

constexpr long long kUnusedFrames = 300;  // about five seconds at 60 frames per second
constexpr int kFloatsPerVertex = 12;        // position 3, normal 3, colour 4, uv 2

// Two pointers have the same owner when neither orders before the other. This works on an expired
// weak pointer too, so a new mesh at a freed mesh's address is told apart from the old one.
bool sameOwner(const std::weak_ptr<Mesh>& a, const std::shared_ptr<Mesh>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The next mipmap level down, blue first like the level above: each texel the mean of the (up to)
// four under it. Made here, not by glGenerateMipmap: a software renderer runs that as draws whose
// code it builds the first time, tens of milliseconds in the frame that first shows a picture.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& level, int& width, int& height) {
    // Halves round down but never below 1: a level 5 wide becomes 2, and one 1 wide stays 1.
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Byte k of texel (x, y) in a level `across` texels wide.
    auto at = [](int across, int x, int y, int k) {
        return (static_cast<size_t>(y) * static_cast<size_t>(across) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(k);
    };
    for (int y = 0; y < h; ++y) {
        // The clamp serves levels one texel high or wide: from 4x1 to 2x1 both rows are row 0, so
        // each texel counts twice and the mean still holds.
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            for (int k = 0; k < 4; ++k) {
                const int sum = level[at(width, x0, y0, k)] + level[at(width, x1, y0, k)] +
                                level[at(width, x0, y1, k)] + level[at(width, x1, y1, k)];
                // Adding 2 rounds to nearest: 10, 10, 11 and 11 sum to 42 and give 11. Four times
                // 255 gives 255, so the byte cannot overflow.
                out[at(w, x, y, k)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    // The size is handed back through the arguments, so the caller's next call starts from the
    // level just made.
    width = w;
    height = h;
    return out;
}

}  // namespace

void refillStream(GLuint vao, GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Growth at least doubles, so slowly rising sizes reallocate rarely: from 1000 bytes, a need
    // of 1200 gives 2000, while a need of 5000 gives 5000.
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Passing no data gives the buffer fresh storage, so the driver need not wait for earlier
    // draws still reading the old contents. The array and buffer stay bound on return.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

GpuCache::GpuCache() {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minifying filter expects mipmaps; with this single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [source, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    for (auto& [source, gpu] : textures_) glDeleteTextures(1, &gpu.id);
    glDeleteTextures(1, &white_);
}

void GpuCache::beginFrame(long long frame) {
    frame_ = frame;
    // Sweeping only every 60th frame means entries outlive the limit a little: one last used in
    // frame 10 is 290 frames old at 300 and goes at 360.
    if (frame % 60 != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A mesh whose owners are all gone is dropped at the next sweep, however recently it was
        // drawn.
        if (it->second.source.expired() || frame - it->second.lastUsed > kUnusedFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vertexBuffer);
            glDeleteBuffers(1, &it->second.indexBuffer);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    // Pictures are borrowed by plain pointer, so an unused one may be gone: forget it before its
    // address can be reused by another.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastUsed > kUnusedFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

const GpuCache::GpuMesh& GpuCache::mesh(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh.get()];
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    // The version alone is not enough: a different mesh at a reused address may carry the same
    // number, so the owner is compared as well.
    if (gpu.version != mesh->version() || !sameOwner(gpu.source, mesh)) {
        upload(gpu, *mesh);
        gpu.version = mesh->version();
        gpu.source = mesh;
    }
    gpu.lastUsed = frame_;
    return gpu;
}

void GpuCache::upload(GpuMesh& gpu, const Mesh& mesh) {
    const size_t n = mesh.positions.size();
    staging_.resize(n * kFloatsPerVertex);
    for (size_t i = 0; i < n; ++i) {
        float* v = &staging_[i * kFloatsPerVertex];
        const glm::vec3& p = mesh.positions[i];
        // Normals, colours and uvs may be shorter than positions; vertices past their end get an
        // upward normal, white and uv 0.
        const glm::vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec4 color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, normal.x, normal.y, normal.z,
                                                color.r, color.g, color.b, color.a, uv.x, uv.y};
        for (int k = 0; k < kFloatsPerVertex; ++k) v[k] = values[k];
    }
    // The vertex array is bound first because it records the index buffer and the attribute layout
    // set below. It is released at the end so that later index buffer bindings do not alter it.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 4, 2};
    size_t offset = 0;
    // The parts start at floats 0, 3, 6 and 10, which is bytes 0, 12, 24 and 40 of a 48-byte
    // vertex. This order must match the packing above and the attribute numbers the shaders read.
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

GLuint GpuCache::texture(const Image* image, bool mipmaps) {
    // Null images and those without pixels share the white texel and get no cache entry.
    if (!image || !image->hasPixels()) return white_;
    GpuTexture& gpu = textures_[image];
    if (!gpu.id) glGenTextures(1, &gpu.id);
    const bool sameShape = gpu.width == image->width && gpu.height == image->height && gpu.mipmaps == mipmaps;
    // New dimensions or a change of mipmap use need new storage and filters, whatever the version
    // says.
    if (!sameShape) {
        upload(gpu, *image, mipmaps);
    } else if (gpu.version != image->version) {
        int top = 0, bottom = 0;
        // Rows are patched only without mipmaps, since the smaller levels are derived from the
        // whole picture and would go stale. When the image cannot name the changed rows, all of it
        // goes up.
        if (!mipmaps && image->rowsChangedSince(gpu.version, top, bottom)) {
            uploadRows(gpu, *image, top, bottom);
        } else {
            upload(gpu, *image, mipmaps);
        }
    }
    gpu.lastUsed = frame_;
    return gpu.id;
}

// Handed over blue first, so the driver may keep it so: Mesa's software renderer draws UI quads of
// such pictures on its fast row-by-row path (it takes the stored order from the data's).
void GpuCache::swizzle(const Image& image, int top, int bottom) {
    // bgra_ holds just the requested rows, starting with top, so its first byte belongs to column
    // 0 of that row. The rows must lie inside the image, as the source is read unchecked.
    const size_t row = static_cast<size_t>(image.width) * 4;
    const std::uint8_t* from = image.rgba.data() + static_cast<size_t>(top) * row;
    bgra_.resize(static_cast<size_t>(bottom - top) * row);
    for (size_t i = 0; i + 3 < bgra_.size(); i += 4) {
        bgra_[i] = from[i + 2];
        bgra_[i + 1] = from[i + 1];
        bgra_[i + 2] = from[i];
        bgra_[i + 3] = from[i + 3];
    }
}

void GpuCache::uploadRows(GpuTexture& gpu, const Image& image, int top, int bottom) {
    // Clamping bottom against the already clamped top keeps the row count from going negative.
    top = std::clamp(top, 0, image.height);
    bottom = std::clamp(bottom, top, image.height);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    swizzle(image, top, bottom);
    // Row 0 at the top goes up first, as in a whole upload: the rows keep their offsets.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, bottom - top, GL_BGRA, GL_UNSIGNED_BYTE, bgra_.data());
    // Only the version moves on: size and mipmap use were found equal before this path was taken.
    gpu.version = image.version;
}

void GpuCache::upload(GpuTexture& gpu, const Image& image, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    swizzle(image, 0, image.height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        int width = image.width, height = image.height;
        std::vector<std::uint8_t> level;
        // The chain must run down to 1x1 or GL treats the texture as incomplete: 8x2 gives 4x1,
        // 2x1 and 1x1 as levels 1 to 3.
        for (GLint n = 1; width > 1 || height > 1; ++n) {
            // Each level is made from the one before. halved fills a separate vector, so its
            // source is not overwritten while being read.
            level = halved(n == 1 ? bgra_ : level, width, height);
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, level.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        // With only level 0 present the filter must not ask for mipmaps. Clamping keeps the
        // opposite edge from blending in at the border, where the mipmapped case tiles instead.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Recorded last, these four values are what texture() compares to decide on the next upload.
    gpu.version = image.version;
    gpu.width = image.width;
    gpu.height = image.height;
    gpu.mipmaps = mipmaps;
}

}  // namespace eng
