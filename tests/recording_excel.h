// A recording stand-in for Excel behind Excel4v: it keeps a copy of every
// call (the records are scratch values, gone once the call returns) and plays
// Excel's part in the calls the add-in makes.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "xlcall32/xlcall32.h"

// Excel's function numbers, as the tests know them.
namespace ExcelFunction {
constexpr int SetName = 88, Register = 149, Free = 0x4000, Coerce = 0x4002, GetName = 0x4009;
}

struct RecordedArgument {
    const XLOPER* address;
    uint16_t type;
    std::string counted;  // a text's length byte and characters, as Excel reads them
    int16_t integer;
};

struct RecordedCall {
    int function;
    XLOPER* result;
    std::vector<RecordedArgument> arguments;
};

inline std::string Counted(const std::string& text) { return char(text.size()) + text; }

struct RecordingExcel {
    std::vector<RecordedCall> calls;
    int callsEver = 0;          // across every Clear, for tests that need a fresh module
    int answer = 0;             // returned for every call Excel completes
    bool nameFails = false;     // xlGetName fails and leaves its record alone
    double registerId = 401;    // what xlfRegister writes into a result record
    // The module's file name as Excel hands it out, with xlGetName.
    unsigned char moduleName[29] = "\033C:\\Add-ins\\Tarnbeckwell.xll";

    void Clear() { calls.clear(); }

    int Play(int function, XLOPER* result, int count, XLOPER** arguments) {
        ++callsEver;
        RecordedCall call{function, result, {}};
        for (int i = 0; i < count; ++i) {
            const XLOPER* a = arguments[i];
            RecordedArgument copy{a, a->xltype, "", 0};
            if (a->xltype == xltypeStr)
                copy.counted.assign(reinterpret_cast<const char*>(a->val.str), a->val.str[0] + 1);
            if (a->xltype == xltypeInt) copy.integer = a->val.w;
            call.arguments.push_back(copy);
        }
        calls.push_back(call);

        if (function == ExcelFunction::GetName) {
            if (nameFails) return xlretFailed;
            result->xltype = xltypeStr;
            result->val.str = moduleName;
        } else if (function == ExcelFunction::Register && result) {
            result->xltype = xltypeNum;
            result->val.num = registerId;
        } else if (function == ExcelFunction::Coerce) {  // to an integer only
            return CoerceToInteger(arguments[0], result) ? answer : xlretFailed;
        }
        return answer;
    }

    // Numbers, integers and texts that read as a number become integers;
    // anything else cannot be coerced, and the result is left as it was.
    static bool CoerceToInteger(const XLOPER* from, XLOPER* to) {
        double number;
        if (from->xltype == xltypeNum) {
            number = from->val.num;
        } else if (from->xltype == xltypeInt) {
            number = from->val.w;
        } else if (from->xltype == xltypeStr) {
            std::string text(reinterpret_cast<const char*>(from->val.str) + 1, from->val.str[0]);
            char* end;
            number = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != 0) return false;
        } else {
            return false;
        }
        to->xltype = xltypeInt;
        to->val.w = static_cast<int16_t>(number);
        return true;
    }
};

inline RecordingExcel recordingExcel;

inline int XLL_STDCALL RecordExcel4v(int function, XLOPER* result, int count, XLOPER** arguments) {
    return recordingExcel.Play(function, result, count, arguments);
}

// A text record over a counted string the test keeps.
inline XLOPER TextRecord(std::string& counted, uint16_t type = xltypeStr) {
    XLOPER x{};
    x.xltype = type;
    x.val.str = reinterpret_cast<unsigned char*>(counted.data());
    return x;
}
