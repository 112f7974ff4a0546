#include "engine/math/Mat4.h"

#include <glm/matrix.hpp>

#include <bit>

Mat4 Mat4::FromPose(Vec3 position, Quat rotation, Vec3 scale)
{
    const Vec3 x = rotation * Vec3{scale.x, 0, 0};
    const Vec3 y = rotation * Vec3{0, scale.y, 0};
    const Vec3 z = rotation * Vec3{0, 0, scale.z};
    return {{{x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {position.x, position.y, position.z, 1}}};
}

Mat4 Mat4::inverse() const
{
    return std::bit_cast<Mat4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Mat4 Mat4::transposed() const
{
    return std::bit_cast<Mat4>(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}

Mat4 Mat4::operator*(const Mat4& b) const
{
    return {{*this * b.columns[0], *this * b.columns[1], *this * b.columns[2], *this * b.columns[3]}};
}
