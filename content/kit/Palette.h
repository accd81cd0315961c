// content/kit/Palette: the bright toy colours every model, effect and sky of the game is painted with.
// Owns the colour values only (RGBA, 0..1, as written to vertex colours and materials).
// Read when models and themes are built; changing one here repaints every model built after.
// Which part gets which colour is the model's choice.
#pragma once

#include <glm/glm.hpp>

namespace content::Palette {

inline const glm::vec4 white{0.97f, 0.97f, 0.94f, 1.0f};
inline const glm::vec4 cream{1.00f, 0.93f, 0.78f, 1.0f};
inline const glm::vec4 red{0.93f, 0.20f, 0.22f, 1.0f};
inline const glm::vec4 coral{1.00f, 0.45f, 0.38f, 1.0f};
inline const glm::vec4 orange{1.00f, 0.56f, 0.12f, 1.0f};
inline const glm::vec4 yellow{1.00f, 0.84f, 0.16f, 1.0f};
inline const glm::vec4 lime{0.62f, 0.88f, 0.22f, 1.0f};
inline const glm::vec4 green{0.24f, 0.72f, 0.34f, 1.0f};
inline const glm::vec4 teal{0.10f, 0.70f, 0.68f, 1.0f};
inline const glm::vec4 sky{0.35f, 0.70f, 1.00f, 1.0f};
inline const glm::vec4 blue{0.16f, 0.42f, 0.90f, 1.0f};
inline const glm::vec4 navy{0.13f, 0.20f, 0.42f, 1.0f};
inline const glm::vec4 purple{0.56f, 0.34f, 0.86f, 1.0f};
inline const glm::vec4 pink{1.00f, 0.52f, 0.72f, 1.0f};
inline const glm::vec4 grey{0.58f, 0.63f, 0.68f, 1.0f};
inline const glm::vec4 darkGrey{0.28f, 0.31f, 0.36f, 1.0f};
inline const glm::vec4 brown{0.58f, 0.37f, 0.22f, 1.0f};
inline const glm::vec4 sand{0.96f, 0.85f, 0.58f, 1.0f};

inline const glm::vec4 seaDeep{0.03f, 0.36f, 0.74f, 1.0f};
inline const glm::vec4 seaCrest{0.22f, 0.74f, 0.94f, 1.0f};
inline const glm::vec3 skyZenith{0.16f, 0.47f, 0.93f};
inline const glm::vec3 skyHorizon{0.76f, 0.91f, 1.00f};
inline const glm::vec3 sunlight{1.00f, 0.96f, 0.84f};

// Same colour, other opacity: for fading effects.
inline glm::vec4 withAlpha(const glm::vec4& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace content::Palette
