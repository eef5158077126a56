// The name a save dialog's answer gets: a name without an extension takes the first pattern's
// extension of the chosen filter entry (the default extension under "*.*"), a name with one stays.

#include "platform/system/SaveFileName.h"

#include <gtest/gtest.h>

using namespace kredix;

namespace {

const QString kPictures =
    QStringLiteral("Pliki Windows Metafile (*.wmf)|*.WMF|Pliki bitmapowe (*.bmp)|*.BMP|Pliki PNG (*.png)|*.PNG");
const QString kCnc = QStringLiteral("Pliki CNC (*.nc)|*.nc|Wszystkie pliki (*.*)|*.*");

struct TNameCase {
    const char* Chosen;
    QString Filter;
    int Entry;
    const char* DefaultExt;
    const char* Final;
};

TEST(SaveFileName, ANameWithoutAnExtensionTakesTheChosenEntrys)
{
    const TNameCase cases[] = {
        {"/r/plan", QStringLiteral("Rysunki Kredix|*.lmd"), 0, "", "/r/plan.lmd"},
        {"/r/plan.lmd", QStringLiteral("Rysunki Kredix|*.lmd"), 0, "", "/r/plan.lmd"},
        {"/r/plan.txt", QStringLiteral("Rysunki Kredix|*.lmd"), 0, "", "/r/plan.txt"},
        {"/r.d/plan", QStringLiteral("Rysunki Kredix|*.lmd"), 0, "", "/r.d/plan.lmd"},
        // the chosen entry's extension, in lower case, whatever the case of its pattern
        {"/r/test", kPictures, 1, "", "/r/test.wmf"},
        {"/r/test", kPictures, 3, "", "/r/test.png"},
        {"/r/test.WMF", kPictures, 3, "", "/r/test.WMF"},
        // an entry outside the filter: the first
        {"/r/test", kPictures, 9, "", "/r/test.wmf"},
        {"/r/test", kPictures, -1, "", "/r/test.wmf"},
        // "*.*" names no extension: the default one, or none
        {"/r/prog", kCnc, 1, "nc", "/r/prog.nc"},
        {"/r/prog", kCnc, 2, "nc", "/r/prog.nc"},
        {"/r/prog", kCnc, 2, "", "/r/prog"},
        {"/r/prog", QString(), 0, "*.rtf", "/r/prog.rtf"},
        {"/r/prog", QString(), 0, ".cmf", "/r/prog.cmf"},
        // a pattern of several gives its first
        {"/r/obraz", QStringLiteral("TIFF|*.tif;*.tiff"), 1, "", "/r/obraz.tif"},
    };
    for (const TNameCase& c : cases)
        EXPECT_EQ(WithFilterExtension(QString::fromUtf8(c.Chosen), c.Filter, c.Entry, QString::fromUtf8(c.DefaultExt)),
                  QString::fromUtf8(c.Final))
            << c.Chosen << " " << c.Filter.toStdString() << " entry " << c.Entry;
}

TEST(SaveFileName, DefaultExtensionsComeWithoutStarOrDot)
{
    EXPECT_EQ(DefaultSuffix(QStringLiteral("*.rtf")), QStringLiteral("rtf"));
    EXPECT_EQ(DefaultSuffix(QStringLiteral("cmf")), QStringLiteral("cmf"));
    EXPECT_EQ(DefaultSuffix(QStringLiteral(".lmd")), QStringLiteral("lmd"));
}

} // namespace
