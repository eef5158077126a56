#pragma once
// A script held as lines of text together with its named parameters: references written as a
// parameter character and an identifier ("@width"). The parameter collection is kept equal to the
// set of names the script references; ChangedScript gives the script with every reference
// replaced by its parameter's value.
//
// Owns its script, parameters and substituted script. Window thread only.

#include "macro/component/TLineList.h"
#include "macro/component/TParamCollection.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace kredix {

enum class TParOption : std::uint8_t { pouseparams = 0, poautoload = 1 };

class TParOptions {
public:
    constexpr TParOptions() = default;
    constexpr TParOptions(std::initializer_list<TParOption> options)
    {
        for (TParOption o : options)
            FBits |= Bit(o);
    }
    constexpr bool Contains(TParOption o) const { return (FBits & Bit(o)) != 0; }
    constexpr std::uint8_t Bits() const { return FBits; }
    constexpr bool operator==(const TParOptions&) const = default;

private:
    static constexpr std::uint8_t Bit(TParOption o) { return std::uint8_t(1u << unsigned(o)); }
    std::uint8_t FBits = 0;
};

// Turns the Path of a component read from a form file into the file to load; the default gives
// the path back unchanged.
using TScriptPathHook = QString (*)(const QString& path);
QString DefaultScriptPathHook(const QString& path);
void SetScriptPathHook(TScriptPathHook hook);
TScriptPathHook ScriptPathHook();

class TParComp : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ParamChar READ GetParamCharText WRITE SetParamCharText)
    Q_PROPERTY(QString Path READ GetPath WRITE SetPath)

public:
    // The parameter characters: the single-character tokens of the lexer.
    static constexpr std::string_view ParamChars = "#$%&()*+,-./:;<=>@[]^|~";

    explicit TParComp(QObject* owner = nullptr);

    // The script; every change sets the changed flag.
    TLineList& Script() { return FScript; }
    const TLineList& Script() const { return FScript; }
    // Copies the lines, sets the changed flag and synchronises the parameters.
    void SetScript(const TLineList& lines);

    // The parameters, synchronised with the script first.
    TParamCollection& GetParams();
    // Copies the values of the items whose names match; names are neither added nor removed.
    void SetParams(const TParamCollection& params);

    // The script with every reference replaced by its parameter's text value.
    const TLineList& GetChangedScript();

    QChar GetParamChar() const { return FParamChar; }
    // A character other than the parameter characters raises C + " - invalid ParamChar value"
    // and keeps the old one.
    void SetParamChar(QChar c);
    QString GetParamCharText() const { return QString(FParamChar); }
    void SetParamCharText(const QString& text);

    const QString& GetPath() const { return FPath; }
    void SetPath(const QString& path) { FPath = path; }
    TParOptions GetOptions() const { return FOptions; }
    void SetOptions(TParOptions options) { FOptions = options; }

    bool ScriptChanged() const { return FScriptChanged; }
    void SetScriptChanged(bool value) { FScriptChanged = value; }

    // After the component was read from a form file: loads the script from Path when poautoload.
    virtual void Loaded();

protected:
    bool FScriptChanged = true;

private:
    TLineList FScript;
    TParamCollection FParams;
    TLineList FChangedScript;
    QChar FParamChar = QLatin1Char(':');
    QString FPath;
    TParOptions FOptions;
};

} // namespace kredix
