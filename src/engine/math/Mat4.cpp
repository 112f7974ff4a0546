/*
 * Borrows glm's inverse and transpose; the bit casts work because both types are sixteen floats,
 * column by column.
 */
#include "engine/math/Mat4.h"

#include <glm/matrix.hpp>

#include <bit>

Mat4 Mat4::inverse() const
{
    return std::bit_cast<Mat4>(glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

Mat4 Mat4::transposed() const
{
    return std::bit_cast<Mat4>(glm::transpose(std::bit_cast<glm::mat4>(*this)));
}
