#include "frame/worksheet.h"

#include <cstring>

void MakeCountedString(char* text) {
    size_t length = std::strlen(text);
    if (length >= 256) length = 255;
    // Move from the end so that no character is overwritten before it moves.
    for (size_t i = length; i >= 1; --i) text[i] = text[i - 1];
    text[0] = static_cast<char>(length);
}

int64_t ElementCount(NumberArray range) {
    return static_cast<int64_t>(*range.rows) * static_cast<int64_t>(*range.columns);
}

int Fail(char* message, const char* text) {
    std::strcpy(message, text);
    return 0;
}

int RangeCount(NumberArray range, int* n, char* message) {
    int64_t count = ElementCount(range);
    if (count > INT32_MAX) return Fail(message, "Range holds too many values");
    *n = static_cast<int>(count);
    return 1;
}

int PairedCount(NumberArray distances, NumberArray elevations, int* n, char* message) {
    if (ElementCount(distances) != ElementCount(elevations))
        return Fail(message, "Inconsistent number of distance and elevation points");
    if (!RangeCount(distances, n, message)) return 0;
    if (*n == 0) return Fail(message, "No distance and elevation points given");
    return 1;
}

XLOPER* AnswerNumber(ResultSlot& slot, double number) {
    slot.value.xltype = xltypeNum;
    slot.value.val.num = number;
    return &slot.value;
}

XLOPER* AnswerPair(ResultSlot& slot, double first, double second) {
    slot.pairElements[0].xltype = xltypeNum;
    slot.pairElements[0].val.num = first;
    slot.pairElements[1].xltype = xltypeNum;
    slot.pairElements[1].val.num = second;
    slot.pair.xltype = xltypeMulti;
    slot.pair.val.array.elements = slot.pairElements;
    slot.pair.val.array.rows = 1;
    slot.pair.val.array.columns = 2;
    return &slot.pair;
}

XLOPER* AnswerMessage(ResultSlot& slot) {
    slot.value.xltype = xltypeStr;
    MakeCountedString(slot.message);
    slot.value.val.str = reinterpret_cast<unsigned char*>(slot.message);
    return &slot.value;
}
