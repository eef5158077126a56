#pragma once
// Comparison of a rendered image with a reference image kept under tests/fixtures. Text and
// anti-aliased edges may differ by a few pixels between font versions, so images match when
// only a small share of their pixels differ by more than a channel tolerance.
//
// A reference is made (or remade after a deliberate change) by running the test once with
// KREDIX_UPDATE_REFERENCES=1 in the environment; the folder's README says what each one shows.

#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace kredix::test {

// Largest difference of one colour channel between two pixels.
inline int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Share (0 to 1) of the pixels whose colours differ by more than tolerance; 1 for images of
// different sizes.
inline double DifferingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* lx = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* ly = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (ChannelDistance(lx[col], ly[col]) > tolerance)
                ++differing;
    }
    return double(differing) / (double(x.width()) * x.height());
}

inline ::testing::AssertionResult MatchesReference(const QImage& image, const QString& fixture, double maxShare = 0.01,
                                                   int tolerance = 48)
{
    if (qEnvironmentVariableIsSet("KREDIX_UPDATE_REFERENCES")) {
        if (!image.save(FixturePath(fixture), "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << fixture.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QImage reference(FixturePath(fixture));
    if (reference.isNull())
        return ::testing::AssertionFailure() << "no reference image " << fixture.toStdString();
    const double share = DifferingShare(image, reference, tolerance);
    if (share > maxShare)
        return ::testing::AssertionFailure() << share * 100 << "% of the pixels differ from " << fixture.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace kredix::test
