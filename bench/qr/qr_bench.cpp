// QR encoding of an NFC-e QR address, beside libqrencode doing the same
// work (one 8-bit segment, every module read once): at level L through the
// symbol class the reports use, and at level M through the encoder.

#include <benchmark/benchmark.h>
#include <qrencode.h>

#include <string>

#include "foundation/qr/DelphiZXingQRCode.h"
#include "foundation/qr/QREncoder.h"

namespace {

// An NFC-e QR address (query-string form), cut to 300 characters.
std::string NfceAddress() {
  std::string address =
      "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?chNFe=43250612345678000195650010000012341123456780"
      "&nVersao=100&tpAmb=2&cDest=12345678909&dhEmi=323032352d30362d31355431303a32303a33302d30333a3030"
      "&vNF=1234.56&vICMS=0.00&digVal=6d395a7251544b4d7876374131426c6e662f6e6d4e4756582b4e383d"
      "&cIdToken=000001&cHashQRCode=9C886E1A36ADC68CAFDF114F3424CD30E8371631";
  address.resize(300);
  return address;
}

void BM_TDelphiZXingQRCode(benchmark::State& state) {
  const std::string address = NfceAddress();
  const std::u16string content(address.begin(), address.end());
  for (auto _ : state) {
    vero::foundation::TDelphiZXingQRCode qr;
    qr.SetEncodingMode(0);
    qr.SetMarginModules(1);
    qr.SetContent(content);
    int dark = 0;
    for (int row = 0; row < qr.GetRowCount(); ++row)
      for (int column = 0; column < qr.GetColumnCount(); ++column) dark += qr.IsDarkModule(row, column) ? 1 : 0;
    if (dark == 0) state.SkipWithError("no symbol");
    benchmark::DoNotOptimize(dark);
  }
}
BENCHMARK(BM_TDelphiZXingQRCode);

// One 8-bit segment at the level given, as the rows of our side do.
void BM_Libqrencode(benchmark::State& state, QRecLevel level) {
  const std::string address = NfceAddress();
  for (auto _ : state) {
    QRcode* code = QRcode_encodeString8bit(address.c_str(), 0, level);
    if (code == nullptr) {
      state.SkipWithError("no symbol");
      break;
    }
    int dark = 0;
    for (int i = 0; i < code->width * code->width; ++i) dark += code->data[i] & 1;
    benchmark::DoNotOptimize(dark);
    QRcode_free(code);
  }
}
BENCHMARK_CAPTURE(BM_Libqrencode, LevelL, QR_ECLEVEL_L);

void BM_TEncoderLevelM(benchmark::State& state) {
  const std::string address = NfceAddress();
  const std::u16string content(address.begin(), address.end());
  const vero::foundation::qr::TErrorCorrectionLevel level(vero::foundation::qr::TErrorCorrectionLevel::M);
  for (auto _ : state) {
    vero::foundation::qr::TEncoder encoder;
    vero::foundation::qr::TQRCode code;
    encoder.Encode(content, 0, level, code);
    const vero::foundation::qr::TByteMatrix* matrix = code.GetMatrix();
    if (matrix == nullptr) {
      state.SkipWithError("no symbol");
      break;
    }
    int dark = 0;
    for (int y = 0; y < matrix->GetHeight(); ++y)
      for (int x = 0; x < matrix->GetWidth(); ++x) dark += matrix->Get(x, y) == 1 ? 1 : 0;
    benchmark::DoNotOptimize(dark);
  }
}
BENCHMARK(BM_TEncoderLevelM);

BENCHMARK_CAPTURE(BM_Libqrencode, LevelM, QR_ECLEVEL_M);

}  // namespace
