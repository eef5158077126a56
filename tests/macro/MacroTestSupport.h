#pragma once
// Helpers of the macro tests: compile a text, run it, read its variables, catch its errors.

#include "macro/ECompilerError.h"
#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TBinProg.h"
#include "macro/machine/TLMRuner.h"
#include "macro/registry/AnsiText.h"
#include "macro/value/TValue.h"
#include "platform/system/TTextCodec.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kredix::test {

// A compiled and (unless told otherwise) run script with its symbols kept.
class TScript {
public:
    explicit TScript(std::string_view source, bool run = true)
        : FRuner(QByteArray(source.data(), qsizetype(source.size())))
    {
        FRuner.SetKeepSymbols(true);
        FRuner.SetCompileOnly(!run);
        FRuner.Run();
    }

    TLMRuner& Runer() { return FRuner; }
    TBinProg& Program() { return *FRuner.Program(); }

    // The value of a global variable (or of any symbol by its full name, as "F.X").
    const TValue& Var(std::string_view name)
    {
        const TIdentListItem* item = FRuner.Symbols().FindId(AnsiUpper(name));
        if (item == nullptr)
            throw ECompilerError("no such variable in the test script");
        return Program().Registers()[std::size_t(item->Number)];
    }
    std::int32_t Int(std::string_view name) { return Var(name).IntValue(); }
    std::string Text(std::string_view name) { return std::string(Var(name).TextView()); }

    void RunAgain()
    {
        FRuner.SetCompileOnly(false);
        FRuner.Run();
    }

private:
    TLMRuner FRuner;
};

// The message of the error a text raises when it is compiled and run; empty when there is none.
inline QString ErrorOf(std::string_view source)
{
    try {
        TScript script(source);
    } catch (const ECompilerError& e) {
        return e.Message();
    }
    return QString();
}

// The full message of a compile error: line and message text.
inline QString CompileMessage(int line, std::string_view message)
{
    return QStringLiteral("Syntax error in  (%1): \r\n%2.")
        .arg(line)
        .arg(FromCp1250(QByteArrayView(message.data(), qsizetype(message.size()))));
}

// The message of a compiler message id with its inserted text.
inline QString CompileMessage(int line, TCompilerMessage id, std::string_view arg = {})
{
    return CompileMessage(line, FormatMessage(CompilerMessageText(id), arg));
}

} // namespace kredix::test
