// The form in which records travel on the local network.
#pragma once

#include "controllers/protocol/FieldCodec.h"

#include <span>

/// Appends fields to a byte string. Throws `MalformedMessage` for a text or an array that is too long to count.
class MessageWriter final : public FieldCodec {
public:
    const std::vector<std::uint8_t>& bytes() const { return output; }

    /// A whole message: the payload's length, the id and the record.
    void WriteMessage(const MessageBase& message);
    void WritePacked(std::uint64_t value);

    bool isBinary() const override { return true; }
    void Field(const char* name, bool& value) override;
    void Field(const char* name, std::int16_t& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, std::int64_t& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<std::uint8_t>& value) override;

private:
    void EnumeratorNumber(const char* name, int& number) override;
    void WriteLittleEndian(std::uint64_t value, int size);
    void WriteCount(const char* name, std::size_t count, std::size_t limit = UINT16_MAX);

    std::vector<std::uint8_t> output;
};

/// One message cut out of received bytes, which it points into.
struct MessageFrame {
    MsgTypes id;
    std::span<const std::uint8_t> payload;
};

/// Takes fields off the front of received bytes, and never reads past their end.
class MessageReader final : public FieldCodec {
public:
    explicit MessageReader(std::span<const std::uint8_t> bytes) : input(bytes) {}

    bool atEnd() const { return input.empty(); }

    MessageFrame ReadFrame();
    std::uint64_t ReadPacked();

    template <class Record>
    Record Read()
    {
        Record record;
        record.Deserialize(*this);
        return record;
    }

    bool isBinary() const override { return true; }
    void Field(const char* name, bool& value) override;
    void Field(const char* name, std::int16_t& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, std::int64_t& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<std::uint8_t>& value) override;

private:
    void EnumeratorNumber(const char* name, int& number) override;
    std::span<const std::uint8_t> Take(std::size_t size);
    std::uint64_t ReadLittleEndian(std::size_t size);

    std::span<const std::uint8_t> input;
};
