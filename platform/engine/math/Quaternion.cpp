#include "platform/engine/math/Quaternion.h"

#include <cstdio>
#include <ostream>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Sine and cosine of an angle in degrees. The angle is first reduced to within 45
// degrees of a multiple of 90 (exactly, in degrees), so that quarter, half and full
// turns come out exact: a turn of 180 degrees then has w exactly 0 and maps vectors
// exactly.
void SinCosDegrees(double degrees, double& s, double& c) {
  if (!std::isfinite(degrees)) {
    s = c = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const double reduced = std::fmod(degrees, 360.0);
  const double quarter = std::round(reduced / 90.0);  // -4 .. 4
  const double rest = (reduced - quarter * 90.0) * kDegToRad;
  const double sr = std::sin(rest);
  const double cr = std::cos(rest);
  switch (((static_cast<int>(quarter) % 4) + 4) % 4) {
    case 0:
      s = sr, c = cr;
      break;
    case 1:
      s = cr, c = -sr;
      break;
    case 2:
      s = -sr, c = -cr;
      break;
    default:
      s = -cr, c = sr;
      break;
  }
}

// An angle from atan2 (radians, -pi..pi) as degrees in [0, 360).
float WrapDegrees(double radians) {
  double degrees = radians * kRadToDeg;
  if (degrees < 0.0) degrees += 360.0;
  float result = static_cast<float>(degrees);
  // A value just below 360 rounds to 360 in float; that is the same angle as 0.
  if (result >= 360.0f) result -= 360.0f;
  if (result == 0.0f) result = 0.0f;  // no negative zero
  return result;
}

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  const Vector3 axis = Vector3::Cross(std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up(), v);
  return axis.normalized();
}

}  // namespace

// Computed in double: the product of three half-angle rotations loses a few bits in
// float, and Euler followed by eulerAngles should give back the angles to within
// float rounding.
Quaternion Quaternion::Euler(float x, float y, float z) {
  double sx, cx, sy, cy, sz, cz;
  SinCosDegrees(static_cast<double>(x) * 0.5, sx, cx);
  SinCosDegrees(static_cast<double>(y) * 0.5, sy, cy);
  SinCosDegrees(static_cast<double>(z) * 0.5, sz, cz);
  // Expanded from (0, sy, 0, cy) * (sx, 0, 0, cx) * (0, 0, sz, cz).
  return {static_cast<float>(cy * sx * cz + sy * cx * sz),
          static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz),
          static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

// Reads the angles off the rotation matrix R = Ry * Rx * Rz, whose entries are
//   R12 = -sin x,  R02 = sin y cos x,  R22 = cos y cos x,
//   R10 = cos x sin z,  R11 = cos x cos z.
// The entries are taken in their homogeneous form (scaled by the squared norm), so
// the quaternion need not be exactly unit, and computed in double for the round trip.
Vector3 Quaternion::eulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  const double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
  const double norm = xx + yy + zz + ww;
  if (!(norm > 0.0)) return Vector3::zero();
  const double m00 = ww + xx - yy - zz;
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = ww - xx + yy - zz;
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = ww - xx - yy + zz;

  const double sinX = -m12;
  const double cosX = std::hypot(m10, m11);
  double ax, ay, az;
  ax = std::atan2(sinX, cosX);
  // At a pitch of +-90 degrees y and z turn about the same axis and only their sum or
  // difference is defined. A float quaternion meant to sit there leaves cos x at
  // about 1e-7 at most, so below 1e-5 the whole turn goes into y (with z = 0,
  // R00 = cos y and R20 = -sin y); the rotation then differs by under 1e-5 radians.
  if (cosX > 1e-5 * norm) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    ay = std::atan2(-m20, m00);
    az = 0.0;
  }
  return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const double qx = x, qy = y, qz = z, qw = w;
  const double vector = std::sqrt(qx * qx + qy * qy + qz * qz);
  angle = static_cast<float>(2.0 * std::atan2(vector, qw) * kRadToDeg);
  if (vector < 1e-12) {
    axis = Vector3::right();
    angle = 0.0f;
    return;
  }
  axis = {static_cast<float>(qx / vector), static_cast<float>(qy / vector),
          static_cast<float>(qz / vector)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const double ax = axis.x, ay = axis.y, az = axis.z;
  const double length = std::sqrt(ax * ax + ay * ay + az * az);
  if (!(length > 1e-20)) return identity();
  double s, c;
  SinCosDegrees(static_cast<double>(angle) * 0.5, s, c);
  const double k = s / length;
  return {static_cast<float>(ax * k), static_cast<float>(ay * k), static_cast<float>(az * k),
          static_cast<float>(c)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const float forwardLength = forward.magnitude();
  if (!(forwardLength > Vector3::kEpsilon)) return identity();
  const Vector3 f = forward / forwardLength;
  Vector3 r = Vector3::Cross(up, f);
  const float rightLength = r.magnitude();
  if (!(rightLength > 1e-6f * up.magnitude())) return FromToRotation(Vector3::forward(), f);
  r /= rightLength;
  const Vector3 u = Vector3::Cross(f, r);

  // The rotation matrix has the columns r, u, f; turn it into a quaternion from its
  // largest diagonal term, which keeps the square root well away from zero.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::Dot(a, b);
  const Vector3 c = Vector3::Cross(a, b);
  // Opposite directions: the axis of the half turn is any one at right angles.
  if (d < 0.0f && c.sqrMagnitude() < 1e-8f) {
    const Vector3 axis = AnyPerpendicular(a);
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // The quaternion of twice the wanted turn, (a x b, a . b), halved by adding no turn.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

// The angle of conj(a) * b, from both its parts, in double: unlike acos of the dot
// product this stays accurate for small angles and gives exactly 0 for equal inputs.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
  const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
  const double rx = aw * bx - ax * bw - (ay * bz - az * by);
  const double ry = aw * by - ay * bw - (az * bx - ax * bz);
  const double rz = aw * bz - az * bw - (ax * by - ay * bx);
  const double rw = ax * bx + ay * by + az * bz + aw * bw;
  const double vector = std::sqrt(rx * rx + ry * ry + rz * rz);
  return static_cast<float>(2.0 * std::atan2(vector, std::fabs(rw)) * kRadToDeg);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float d = Dot(a, b);
  Quaternion end = b;
  if (d < 0.0f) {  // the shorter of the two arcs
    d = -d;
    end = {-b.x, -b.y, -b.z, -b.w};
  }
  // The unit quaternion at right angles to a in the plane of a and end: a turns
  // towards it as cos/sin of the angle travelled. Its length is the sine of the full
  // angle, which stays accurate where acos of the dot would not.
  Quaternion e{end.x - a.x * d, end.y - a.y * d, end.z - a.z * d, end.w - a.w * d};
  const float sine = std::sqrt(Dot(e, e));
  if (sine < 1e-7f) return Normalize(a);
  e = {e.x / sine, e.y / sine, e.z / sine, e.w / sine};
  const float theta = std::atan2(sine, d) * t;
  const float ca = std::cos(theta);
  const float se = std::sin(theta);
  return Normalize(
      {a.x * ca + e.x * se, a.y * ca + e.y * se, a.z * ca + e.z * se, a.w * ca + e.w * se});
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float ta = 1.0f - t;
  const float tb = t * sign;
  return Normalize(
      {a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  char text[128];
  std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(q.x),
                static_cast<double>(q.y), static_cast<double>(q.z), static_cast<double>(q.w));
  return out << text;
}

}  // namespace engine
