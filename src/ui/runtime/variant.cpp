/*
 * Builds, converts and compares typed values. The kind decides which field counts: each factory
 * sets the kind and that one field, and the other methods switch on the kind before they read.
 * Text and Opaque values share the same string field.
 */
#include "ui/runtime/variant.h"

#include <cmath>
#include <cstring>
#include <sstream>

namespace korvex {

Variant Variant::integer(std::int16_t value) {
  Variant v;
  v.kind_ = Kind::Integer;
  v.integer_ = value;
  return v;
}

Variant Variant::single(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return singleBits(bits);
}

Variant Variant::singleBits(std::uint32_t bits) {
  Variant v;
  v.kind_ = Kind::Single;
  v.singleBits_ = bits;
  return v;
}

float Variant::asFloat() const {
  float value = 0.0F;
  std::memcpy(&value, &singleBits_, sizeof value);
  return value;
}

Variant Variant::text(std::string bytes) {
  Variant v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(bytes);
  return v;
}

Variant Variant::opaque(std::string rawBytes) {
  Variant v;
  v.kind_ = Kind::Opaque;
  v.text_ = std::move(rawBytes);
  return v;
}

double Variant::number() const {
  switch (kind_) {
    case Kind::Integer:
      return integer_;
    case Kind::Single:
      return asFloat();
    default:
      return 0.0;
  }
}

std::string Variant::display() const {
  switch (kind_) {
    case Kind::Integer:
      return std::to_string(integer_);
    case Kind::Single: {
      std::ostringstream out;
      // A stream writes six significant digits by default: 1234567 reads as 1.23457e+06.
      out << asFloat();
      return out.str();
    }
    case Kind::Text:
      return text_;
    default:
      return {};
  }
}

bool Variant::operator==(const char* text) const {
  switch (kind_) {
    // The comparison ends at the first zero byte, so a text holding one equals the part before it.
    case Kind::Text:
      // The first letters tell the game's flags and selectors apart, which
      // saves a call in the pattern chains' hundreds of comparisons.
      return text_.c_str()[0] == text[0] && std::strcmp(text_.c_str(), text) == 0;
    case Kind::Empty:
    case Kind::Opaque:
      return *text == '\0';
    default:
      // Numbers compare by how they read: the integer 5 equals "5" but not "05".
      return display() == text;
  }
}

bool Variant::operator==(const Variant& other) const {
  // Empty and Opaque differ here, although both equal the empty text above.
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Integer:
      return integer_ == other.integer_;
    case Kind::Single:
      // NaN counts as equal to NaN, so that a value equals itself; 0 and -0 are equal although
      // their bits differ.
      return asFloat() == other.asFloat() || (std::isnan(asFloat()) && std::isnan(other.asFloat()));
    case Kind::Text:
    case Kind::Opaque:
      return text_ == other.text_;
    default:
      return true;
  }
}

}  // namespace korvex
