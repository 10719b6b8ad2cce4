#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/media/Texture.h"

namespace engine {

// How a surface looks: a colour and a main texture placed by an offset and a
// scale. Materials are shared by handle (`std::shared_ptr`): a change to a
// shared one shows on every renderer that uses it.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  Color color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void set_mainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
  Vector2 mainTextureOffset() const { return mainTextureOffset_; }
  void set_mainTextureOffset(const Vector2& offset) { mainTextureOffset_ = offset; }
  Vector2 mainTextureScale() const { return mainTextureScale_; }
  void set_mainTextureScale(const Vector2& scale) { mainTextureScale_ = scale; }

 private:
  std::string name_;
  Color color_ = Color::white();
  std::shared_ptr<Texture> mainTexture_;
  Vector2 mainTextureOffset_ = Vector2::zero();
  Vector2 mainTextureScale_ = Vector2::one();
};

}  // namespace engine
