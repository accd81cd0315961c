/*
 * Builds the progress map's pieces out of simple solids and hands them out as templates, one for
 * each look. A template's builder fetches its Looks from looksFor and passes it to buildSegment or
 * buildMarker, which put the object tree together and store its parts in the fields of MapPath or
 * MapLevelPoint. The fixed meshes sit in function statics, so both looks share them and differ
 * through their Looks. The two builders depend on each other: the route line is turned -90 degrees
 * about x and the marker +90, so changing one turn alone tips the markers over.
 */
#include "content/scenes/MapTemplates.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/GameTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "game/progress/LevelLabel.h"
#include "game/progress/MapLevelPoint.h"
#include "game/progress/MapPath.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace content {
namespace {

using namespace Palette;
using MeshKit::at;

// Position and angles are set as local values, so they count from the parent. The parent is
// dereferenced at once and must not be null.
eng::GameObject* child(const char* name, eng::GameObject* parent, const glm::vec3& position = glm::vec3(0.0f),
                       const glm::vec3& euler = glm::vec3(0.0f)) {
    eng::GameObject* object = eng::GameObject::create(name, &parent->transform());
    object->transform().setLocalPosition(position);
    object->transform().setLocalEulerAngles(euler);
    return object;
}

// The route through the segment, in its own space: in from +x, winding across, out toward -x, where
// the next segment's route begins.
const std::vector<glm::vec3> kRouteAnchors = {
    {180.0f, 4.0f, 0.0f},   {130.0f, 4.0f, 30.0f},  {75.0f, 4.0f, -25.0f}, {20.0f, 4.0f, 28.0f},
    {-40.0f, 4.0f, -30.0f}, {-100.0f, 4.0f, 25.0f}, {-160.0f, 4.0f, 0.0f},
};

// Islands beside the route: x, z and size.
const glm::vec3 kIslands[] = {
    {150.0f, 75.0f, 14.0f}, {95.0f, -70.0f, 18.0f}, {40.0f, 85.0f, 12.0f},  {-15.0f, -80.0f, 16.0f},
    {-70.0f, 70.0f, 20.0f}, {-125.0f, -65.0f, 13.0f}, {170.0f, -90.0f, 10.0f}, {-150.0f, 88.0f, 11.0f},
};

// The beach, hill and rock grow with size, while the palms keep a fixed height. At size 20 the
// hill has radius 14 and height 12.
eng::Mesh island(float size) {
    eng::Mesh mesh = MeshKit::cylinder(size, 2.0f, 9, sand);
    mesh.append(MeshKit::cone(size * 0.7f, size * 0.6f, 7, green), at({0.0f, 1.0f, 0.0f}));
    for (int palm = 0; palm < 2; ++palm) {
        // palm picks the spot and the lean: at size 20 the first foot is at x -9, z 8 and the
        // second at x 11, z -6. A trunk is 6 high and centred 3 above its foot, so the crown
        // begins at its top.
        const glm::vec3 foot{size * (palm ? 0.55f : -0.45f), 1.0f, size * (palm ? -0.3f : 0.4f)};
        mesh.append(MeshKit::cylinder(0.35f, 6.0f, 5, brown), at(foot + glm::vec3(0.0f, 3.0f, 0.0f), {0.0f, 0.0f, palm ? 8.0f : -6.0f}));
        mesh.append(MeshKit::cone(3.0f, 1.6f, 6, lime), at(foot + glm::vec3(0.0f, 6.0f, 0.0f)));
    }
    mesh.append(MeshKit::sphere(size * 0.18f, 0, grey), at({-size * 0.8f, 0.8f, -size * 0.6f}));
    return mesh;
}

eng::Mesh lighthouse() {
    eng::Mesh mesh = MeshKit::cylinder(1.6f, 9.0f, 8, white);
    mesh.append(MeshKit::cylinder(1.65f, 1.5f, 8, red), at({0.0f, 2.0f, 0.0f}));
    mesh.append(MeshKit::cylinder(1.65f, 1.5f, 8, red), at({0.0f, 6.0f, 0.0f}));
    mesh.append(MeshKit::cone(1.9f, 2.0f, 8, red), at({0.0f, 9.0f, 0.0f}));
    return mesh;
}

// Seven-segment digits lying flat on the marker, read from a camera that looks toward -x: a digit's
// right is +z and its top is -x.
eng::Mesh digits(const std::string& text) {
    constexpr float width = 1.1f, height = 2.0f, bar = 0.32f, gap = 0.45f;
    // Segments a..g as centre (u, v) and whether they lie across.
    struct Segment { float u, v; bool across; };
    const Segment segments[7] = {
        {0.0f, height * 0.5f, true},  {width * 0.5f, height * 0.25f, false}, {width * 0.5f, -height * 0.25f, false},
        {0.0f, -height * 0.5f, true}, {-width * 0.5f, -height * 0.25f, false}, {-width * 0.5f, height * 0.25f, false},
        {0.0f, 0.0f, true},
    };
    const unsigned char lit[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    eng::Mesh mesh;
    // No gap follows the last digit, hence the one taken off. Two characters give 2 x 1.55 - 0.45
    // = 2.65, which puts their centres at -0.775 and +0.775, even about the marker's middle.
    const float total = static_cast<float>(text.size()) * (width + gap) - gap;
    for (size_t i = 0; i < text.size(); ++i) {
        // Any other character draws nothing but keeps its slot, since centre is worked out from i.
        // The check also keeps the index into lit within its ten entries.
        if (text[i] < '0' || text[i] > '9') continue;
        const float centre = -total * 0.5f + width * 0.5f + static_cast<float>(i) * (width + gap);
        for (int s = 0; s < 7; ++s) {
            // Bit s of the entry lights segments[s], so the two tables must keep the same order.
            if (!(lit[text[i] - '0'] & (1u << s))) continue;
            const Segment& seg = segments[s];
            const glm::vec3 size = seg.across ? glm::vec3(bar, 0.12f, width) : glm::vec3(height * 0.5f, 0.12f, bar);
            // v goes to -x and u to +z, so the top bar, at v = 1, lies at x = -1. The bar sizes
            // follow the same swap: an upright bar has its length along x.
            mesh.append(MeshKit::box(size, navy), at({-seg.v, 0.0f, centre + seg.u}));
        }
    }
    return mesh;
}

// A segment's models, the same in every copy of it: made once for the run.
struct SegmentMeshes {
    SegmentMeshes() {
        ground = MeshKit::shareFlat(MeshKit::box({tuning::kSegmentGroundWidth, 1.0f, tuning::kSegmentGroundDepth}, sand));
        // islands keeps the order of kIslands, because buildSegment pairs the two by index.
        for (const glm::vec3& spot : kIslands) islands.push_back(MeshKit::shareFlat(island(spot.z)));
        tower = MeshKit::shareFlat(lighthouse());
        const float halfSea = tuning::kSegmentGroundWidth * 0.5f;
        newSea = MeshKit::share(MeshKit::seaPlane(halfSea, 32, teal));
        mainSea = MeshKit::share(MeshKit::seaPlane(halfSea, 32, seaDeep));
    }
    std::shared_ptr<eng::Mesh> ground, tower, newSea, mainSea;
    std::vector<std::shared_ptr<eng::Mesh>> islands;
};

eng::GameObject* buildSegment(const Looks& looks) {
    // Made at the first build and shared by both looks after that, as dress is given the material
    // separately.
    static const SegmentMeshes meshes;
    eng::GameObject* root = eng::GameObject::create("MapSegment");
    MapPath* segment = root->addComponent<MapPath>();
    // The curve is worked out once from the anchors; each build then assigns the same result to
    // its own MapPath.
    static const eng::BezierPath route = [] {
        eng::BezierPath::Options options;
        options.vertexSpacing = tuning::kRouteVertexSpacing;
        return eng::BezierPath(kRouteAnchors, options);
    }();
    segment->path = route;

    // The markers are children of the route line, which lies turned so that its z is the height.
    eng::GameObject* routeLine = child("Route", root, {0.0f, tuning::kRouteLift, 0.0f}, {-90.0f, 0.0f, 0.0f});
    eng::LineRenderer* line = routeLine->addComponent<eng::LineRenderer>();
    line->alignment = eng::LineAlignment::Flat;
    line->setWidth(tuning::kRouteWidth);
    line->setColor(white);
    segment->pathRenderer = line;

    // The slab is 1 high about its middle, so its top lies at -0.8 + 0.5, which is 0.3 below the
    // water.
    eng::GameObject* ground = child("Ground", root, {0.0f, tuning::kMapWaterHeight - 0.8f, 0.0f});
    looks.dress(ground, meshes.ground, looks.paint);
    segment->bound = ground;

    eng::GameObject* scenery = child("Scenery", root);
    for (size_t i = 0; i < std::size(kIslands); ++i) {
        const glm::vec3& spot = kIslands[i];
        // spot.y holds the z coordinate, as kIslands packs x, z and size into one vector. The
        // beach is 2 high about its middle, so sinking it by 1 brings its top level with the
        // water, and the hill rises from there.
        eng::GameObject* isle = child("Island", scenery, {spot.x, tuning::kMapWaterHeight - 1.0f, spot.y});
        looks.dress(isle, meshes.islands[i], looks.paint);
    }
    eng::GameObject* tower = child("Lighthouse", scenery, {60.0f, tuning::kMapWaterHeight, -95.0f});
    looks.dress(tower, meshes.tower, looks.paint);
    // One parent for the islands and the tower lets a single reference stand for all the scenery.
    segment->mapOpjects = scenery;

    // Both planes have the same size and height, so they would coincide if shown together.
    eng::GameObject* newSea = child("NewWater", root, {0.0f, tuning::kMapWaterHeight, 0.0f});
    looks.dress(newSea, meshes.newSea, looks.mapSeaNew);
    eng::GameObject* mainSea = child("MainWater", root, {0.0f, tuning::kMapWaterHeight, 0.0f});
    looks.dress(mainSea, meshes.mainSea, looks.mapSea);
    // Hidden until a level without a sea of its own, or the victory, picks one.
    newSea->setActive(false);
    mainSea->setActive(false);
    segment->newWater = newSea;
    segment->mainWater = mainSea;
    return root;
}

eng::GameObject* buildMarker(const Looks& looks) {
    static const std::shared_ptr<eng::Mesh> disc = [] {
        eng::Mesh mesh = MeshKit::cylinder(3.2f, 0.4f, 14, white);
        // The white disc spans y -0.2 to 0.2 and the red one -0.25 to 0.05. Being 0.2 larger in
        // radius, the red shows as a rim below the white face.
        mesh.append(MeshKit::cylinder(3.4f, 0.3f, 14, red), at({0.0f, -0.1f, 0.0f}));
        return MeshKit::shareFlat(std::move(mesh));
    }();
    static const std::shared_ptr<eng::Mesh> crate = [] {
        eng::Mesh mesh = MeshKit::box({1.6f, 1.6f, 1.6f}, orange);
        // The bands are 1.7 across on a 1.6 box, so they stand 0.05 proud on each side; at equal
        // size their faces would coincide with the crate's.
        mesh.append(MeshKit::box({1.7f, 0.3f, 1.7f}, yellow), at({}));
        mesh.append(MeshKit::box({0.3f, 1.7f, 1.7f}, yellow), at({}));
        mesh.append(MeshKit::cone(0.6f, 0.8f, 5, yellow), at({0.0f, 0.8f, 0.0f}));
        return MeshKit::shareFlat(std::move(mesh));
    }();
    // Turned so that, once laid under the route line (whose z is the height), its own y is up again.
    eng::GameObject* root = eng::GameObject::create("MapLevelPoint");
    root->transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    MapLevelPoint* marker = root->addComponent<MapLevelPoint>();

    eng::GameObject* buoy = child("Buoy", root);
    looks.dress(buoy, disc, looks.paint);

    // The digits are 0.12 thick about their middle, so at 0.3 they begin at 0.24, just clear of
    // the disc's top at 0.2.
    eng::GameObject* number = child("LevelId", root, {0.0f, 0.3f, 0.0f});
    // The empty mesh is there to obtain a renderer, which the label's draw fills later.
    eng::MeshRenderer* numberRenderer = looks.dress(number, eng::Mesh(), looks.glow);
    LevelLabel* label = number->addComponent<LevelLabel>();
    eng::Ref<eng::MeshRenderer> drawn(numberRenderer);
    // Each draw replaces the whole mesh with one built from the label's text, so nothing of the
    // previous number remains. Without a renderer the call does nothing.
    label->draw = [drawn](LevelLabel& self) {
        if (drawn) drawn->mesh = MeshKit::share(digits(self.text()));
    };
    marker->levelId = label;

    eng::GameObject* bonus = child("BonusIcon", root, {0.0f, 2.2f, 2.6f});
    looks.dress(bonus, crate, looks.paint);
    bonus->setActive(false);
    marker->bonusIcon = bonus;
    return root;
}

// Both Looks are made at the first call, whichever is asked for, and last for the run, so the
// references handed out stay valid.
const Looks& looksFor(bool toony) {
    static const Looks normal(false);
    static const Looks toon(true);
    return toony ? toon : normal;
}

}  // namespace

const eng::Template& mapSegmentTemplate(bool toony) {
    // The builders capture nothing and ask looksFor when they run, so they hold no reference to a
    // scene's own Looks. Both templates bear the same name, so the name does not tell the looks
    // apart.
    static const eng::Template normal("MapSegment", [] { return buildSegment(looksFor(false)); });
    static const eng::Template toon("MapSegment", [] { return buildSegment(looksFor(true)); });
    return toony ? toon : normal;
}

const eng::Template& mapMarkerTemplate(bool toony) {
    static const eng::Template normal("MapLevelPoint", [] { return buildMarker(looksFor(false)); });
    static const eng::Template toon("MapLevelPoint", [] { return buildMarker(looksFor(true)); });
    return toony ? toon : normal;
}

}  // namespace content
