// platform/render/RenderRegistry: every camera, light and drawable that is active and enabled now.
// Holds borrowed pointers only: components join in onEnable and leave in onDisable, so none dangles.
// Read by the renderer once per drawn frame and by Camera::main; headless it is only kept up to date.
// Drawing is the renderer's; this is the list of what to draw.
#pragma once

#include <algorithm>
#include <vector>

namespace eng {

class Camera;
class DirectionalLight;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;

// Enabled components of one kind, in the order they were enabled.
template <class T>
class EnabledList {
public:
    void add(T* item) { items_.push_back(item); }
    void remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) items_.erase(it);
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

class RenderRegistry {
public:
    static RenderRegistry& instance();

    EnabledList<Camera> cameras;
    EnabledList<DirectionalLight> lights;
    EnabledList<MeshRenderer> meshes;
    EnabledList<ParticleSystem> particles;
    EnabledList<TrailRenderer> trails;
    EnabledList<LineRenderer> lines;
};

}  // namespace eng
