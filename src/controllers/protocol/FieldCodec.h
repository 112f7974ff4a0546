#pragma once

#include "controllers/protocol/Message.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// Reads or writes the fields of a record in one of its two forms. A reader throws `MalformedMessage`.
class FieldCodec {
public:
    virtual ~FieldCodec() = default;

    /// A few fields do not travel on the web.
    virtual bool isBinary() const = 0;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, std::int16_t& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, std::int64_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<std::uint8_t>& value) = 0;
    void Field(const char* name, Vec3& value);
    void Field(const char* name, Vec4& value);

    /// A float that the web carries as a whole number.
    virtual void WholeOnTheWeb(const char* name, float& value) { Field(name, value); }

    /// A value of an enumeration that runs from 0 to `last`.
    template <class Enum>
    void Enumerator(const char* name, Enum& value, Enum last)
    {
        int number = static_cast<int>(value);
        EnumeratorNumber(name, number);
        if (number < 0 || number > static_cast<int>(last))
            Reject(name, "is out of range");
        if (number != static_cast<int>(value))
            value = static_cast<Enum>(number);
    }

protected:
    virtual void EnumeratorNumber(const char* name, int& number) { Field(name, number); }

    [[noreturn]] static void Reject(const char* name, const char* complaint);
};
