// The A4 DACTE header of a CT-e without a QR code: the access key and the
// consultation notice take the QR code's column. Judged on the PDF itself:
// pdftotext for the notice, zbarimg for the missing QR code, and a grey
// rendering of the page (pdftoppm) for the rules drawn around them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "documents/tests/forms/DACTeDeTeste.h"

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::TPdfJudge;
using pdf::testing::TWord;

const std::string kAviso = "Consulta de autenticidade no portal nacional do CT-e, no site da Sefaz";

// A page rendered in grey by pdftoppm, addressed in millimetres from the
// top left corner.
class TPaginaCinza {
 public:
  TPaginaCinza(const TPdfJudge& judge, int dpi) : dpi_(dpi) {
    judge.Box().Must("pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile -f 1 -l 1 doc.pdf cinza");
    const std::string pgm = vero::testsupport::ReadWholeFile(judge.Box().Path("cinza.pgm"));
    std::istringstream in(pgm);
    std::string magica;
    int maximo = 0;
    in >> magica >> largura_ >> altura_ >> maximo;
    in.get();
    EXPECT_EQ(magica, "P5");
    EXPECT_EQ(maximo, 255);
    pixels_ = pgm.substr(static_cast<std::size_t>(in.tellg()));
    EXPECT_EQ(pixels_.size(), static_cast<std::size_t>(largura_) * altura_);
  }
  int Px(double mm) const { return static_cast<int>(mm / 25.4 * dpi_ + 0.5); }
  bool Escuro(int x, int y) const {
    if (x < 0 || y < 0 || x >= largura_ || y >= altura_) return false;
    return static_cast<unsigned char>(pixels_[static_cast<std::size_t>(y) * largura_ + x]) < 160;
  }
  // The columns dark on every row from y0 to y1 (mm), between x0 and x1.
  std::vector<int> ColunasEscuras(double x0, double x1, double y0, double y1) const {
    std::vector<int> r;
    for (int x = Px(x0); x <= Px(x1); ++x) {
      bool toda = true;
      for (int y = Px(y0); y <= Px(y1) && toda; ++y) toda = Escuro(x, y);
      if (toda) r.push_back(x);
    }
    return r;
  }
  // The longest run of dark pixels on any row from y0 to y1 (mm).
  int MaiorTraco(double y0, double y1) const {
    int maior = 0;
    for (int y = Px(y0); y <= Px(y1); ++y) {
      int corrida = 0;
      for (int x = 0; x < largura_; ++x) {
        corrida = Escuro(x, y) ? corrida + 1 : 0;
        maior = std::max(maior, corrida);
      }
    }
    return maior;
  }

 private:
  int dpi_;
  int largura_ = 0, altura_ = 0;
  std::string pixels_;
};

const TWord& Palavra(const std::vector<TWord>& palavras, const std::string& texto) {
  static const TWord nenhuma{"", 0, 0, 0, 0};
  for (const TWord& w : palavras)
    if (w.text == texto) return w;
  ADD_FAILURE() << "no word " << texto;
  return nenhuma;
}

// The box of the words on the line of a word.
TWord Linha(const std::vector<TWord>& palavras, const TWord& uma) {
  TWord r = uma;
  for (const TWord& w : palavras) {
    if (std::abs(w.yMin - uma.yMin) > 0.3) continue;
    r.xMin = std::min(r.xMin, w.xMin);
    r.xMax = std::max(r.xMax, w.xMax);
    r.yMax = std::max(r.yMax, w.yMax);
  }
  return r;
}

class TDACTeA4SemQRCode : public TDACTeTeste {};

TEST_F(TDACTeA4SemQRCode, ChaveEAvisoOcupamAColunaSemSeremCortados) {
  TCTe& c = Ini("rodoviario.ini");
  c.infCTeSupl.qrCodCTe = "  ";
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  EXPECT_NE(judge.Layout(1).find(kAviso), std::string::npos) << judge.Layout(1);
  const std::string lido = judge.Decode(1);
  EXPECT_EQ(lido.find("QR-Code:"), std::string::npos) << lido;
  EXPECT_NE(lido.find("CODE-128:" + Chave(c) + "\n"), std::string::npos) << lido;

  const std::vector<TWord> palavras = judge.Words(1);
  const TWord aviso = Linha(palavras, Palavra(palavras, "Consulta"));
  const TWord portal = Linha(palavras, Palavra(palavras, "Autorizadora,"));
  ASSERT_GT(portal.yMin, aviso.yMin);
  TPaginaCinza pagina(judge, 200);
  // No rule runs down through the two lines of the notice.
  const double x0 = std::min(aviso.xMin, portal.xMin), x1 = std::max(aviso.xMax, portal.xMax);
  EXPECT_EQ(pagina.ColunasEscuras(x0, x1, aviso.yMin - 0.3, portal.yMax + 0.3), std::vector<int>{});
  // The modal box keeps its rule on the left.
  const TWord modal = Palavra(palavras, "MODAL");
  EXPECT_FALSE(pagina.ColunasEscuras(modal.xMin - 2, modal.xMin, modal.yMin, modal.yMax).empty());
  // The rule over the key's barcode runs on to the frame: 427 of the
  // header's 742, the rule under the header (over "TIPO DO CT-E") its
  // whole width.
  const TWord modelo = Palavra(palavras, "MODELO");
  const TWord chave = Palavra(palavras, "Chave");
  const TWord tipo = Palavra(palavras, "TIPO");
  const double sobreChave = pagina.MaiorTraco(modelo.yMax + 0.5, chave.yMin - 0.3);
  const double cabecalho = pagina.MaiorTraco(portal.yMax + 0.3, tipo.yMin - 0.1);
  ASSERT_GT(cabecalho, 0);
  EXPECT_NEAR(sobreChave / cabecalho, 427.0 / 742, 0.01) << sobreChave << " of " << cabecalho;
}

// With a QR code the notice stays in the middle column, clear of it.
TEST_F(TDACTeA4SemQRCode, ComQRCodeOAvisoFicaNaColunaDoMeio) {
  TCTe& c = Ini("rodoviario.ini");
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  EXPECT_NE(judge.Layout(1).find(kAviso), std::string::npos);
  const std::vector<TWord> palavras = judge.Words(1);
  const TWord aviso = Linha(palavras, Palavra(palavras, "Consulta"));
  const TWord portal = Linha(palavras, Palavra(palavras, "Autorizadora,"));
  TPaginaCinza pagina(judge, 200);
  const double x0 = std::min(aviso.xMin, portal.xMin), x1 = std::max(aviso.xMax, portal.xMax);
  EXPECT_EQ(pagina.ColunasEscuras(x0, x1, aviso.yMin - 0.3, portal.yMax + 0.3), std::vector<int>{});
  const TWord modelo = Palavra(palavras, "MODELO");
  const TWord chave = Palavra(palavras, "Chave");
  const TWord tipo = Palavra(palavras, "TIPO");
  const double sobreChave = pagina.MaiorTraco(modelo.yMax + 0.5, chave.yMin - 0.3);
  const double cabecalho = pagina.MaiorTraco(portal.yMax + 0.3, tipo.yMin - 0.1);
  EXPECT_NEAR(sobreChave / cabecalho, 320.0 / 742, 0.01) << sobreChave << " of " << cabecalho;
}

}  // namespace
}  // namespace vero::documents::forms::testes
