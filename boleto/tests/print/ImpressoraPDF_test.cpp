// The boleto PDF printer judged from outside: every layout's page set-up and
// page count, each ficha's barcode read back by zbarimg, the PIX QR codes,
// the typeable line and captions found by pdftotext, protection, and the
// file and stream flows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/tests/core/BancoTeste.h"
#include "AjudantesTeste.h"
#include "JuizesPDF.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "foundation/qr/DelphiZXingQRCode.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using vero::testsupport::TToolSandbox;

class ImpressoraPDF : public ::testing::Test {
 protected:
  void SetUp() override {
    banco = PrepararBoletoDeTeste(boleto);
    TVozuCedente* c = boleto.Cedente();
    c->Logradouro = "Rua das Palmeiras 100";
    LigarImpressora(impressora, boleto, caixa);
  }

  // Titles that differ in amount and due date, so each barcode is its own.
  TVozuTitulo* NovoTitulo() { return NovoTituloDeTeste(boleto, 150.25); }

  std::string Barras(TVozuTitulo* t) { return boleto.Banco()->ComporCodigoBarras(t); }
  std::string Linha(TVozuTitulo* t) { return boleto.Banco()->ComporLinhaDigitavel(Barras(t), t); }
  TJuizPDF Juiz(const std::string& arquivo, const std::string& senha = "") { return TJuizPDF(caixa, arquivo, senha); }

  TToolSandbox caixa{"vero-bolprint"};
  TVidoZizave boleto;
  TVidoZizaveFPDF impressora;
  TBancoTeste* banco = nullptr;
};

struct CasoLayout {
  const char* nome;
  TZovaVezEduZur layout;
  int titulos, paginas;
  double largura, altura;  // mm
  const char* legenda;     // a caption of the layout's own blocks
};

constexpr CasoLayout kLayouts[] = {
    {"Padrao", TZovaVezEduZur::lPadrao, 2, 2, 210, 297, "Corte na linha pontilhada"},
    {"Carne", TZovaVezEduZur::lCarne, 7, 3, 210, 297, "Parcela"},
    {"Fatura", TZovaVezEduZur::lFatura, 2, 2, 210, 297, "Detalhamento da Fatura"},
    {"PadraoEntrega", TZovaVezEduZur::lPadraoEntrega, 1, 1, 210, 297, "Motivos não entrega"},
    {"ReciboTopo", TZovaVezEduZur::lReciboTopo, 3, 2, 210, 297, "Data Recebimento Boleto"},
    {"PadraoEntrega2", TZovaVezEduZur::lPadraoEntrega2, 1, 1, 210, 297, "Endereço Insuficiente"},
    {"FaturaDetal", TZovaVezEduZur::lFaturaDetal, 1, 1, 210, 297, "Detalhamento da Fatura"},
    {"Termica80mm", TZovaVezEduZur::lTermica80mm, 2, 2, 200, 80, "Recibo do Pagador"},
    {"PadraoPIX", TZovaVezEduZur::lPadraoPIX, 2, 2, 210, 297, "Pague essa cobrança com PIX"},
    {"PrestaServicos", TZovaVezEduZur::lPrestaServicos, 1, 1, 210, 297, "Detalhamento da Fatura"},
    {"CarneA5", TZovaVezEduZur::lCarneA5, 1, 1, 210, 148.5, "Comprovante de Entrega"},
    {"ForaDaFaixa", static_cast<TZovaVezEduZur>(42), 1, 1, 210, 297, "Recibo do Pagador"},
};

class Layouts : public ImpressoraPDF, public ::testing::WithParamInterface<std::tuple<CasoLayout, bool>> {};

// Every ficha of the document, wherever its page, is read back whole; a
// software-house text changes neither the pages nor the barcodes.
TEST_P(Layouts, PaginasCodigosETextos) {
  const auto& [caso, comSoftwareHouse] = GetParam();
  impressora.LayOut = caso.layout;
  if (comSoftwareHouse) impressora.SoftwareHouse = "Emitido pelo sistema de cobrança Vero";
  std::vector<std::string> esperados;
  for (int i = 0; i < caso.titulos; ++i) {
    TVozuTitulo* t = NovoTitulo();
    if (caso.layout == TZovaVezEduZur::lPadraoPIX) t->GetQrCode()->emv = PayloadPIX("pixu-02");
    esperados.push_back("I2/5:" + Barras(t));
    if (caso.layout == TZovaVezEduZur::lPadraoPIX) esperados.push_back("QR-Code:" + PayloadPIX("pixu-02"));
  }
  const std::string arquivo = impressora.GerarPDF();
  const TJuizPDF juiz = Juiz(arquivo);
  EXPECT_TRUE(juiz.Integro());
  ASSERT_EQ(juiz.Paginas(), caso.paginas);
  const auto [largura, altura] = juiz.TamanhoPagina();
  EXPECT_NEAR(largura, caso.largura, 0.2);
  EXPECT_NEAR(altura, caso.altura, 0.2);

  std::vector<std::string> lidos;
  for (int p = 1; p <= caso.paginas; ++p)
    for (const std::string& s : juiz.Simbolos(p)) lidos.push_back(s);
  std::sort(lidos.begin(), lidos.end());
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(lidos, esperados);

  const std::string texto = juiz.Texto();
  EXPECT_TRUE(Contem(texto, caso.legenda)) << texto;
  EXPECT_TRUE(Contem(texto, Linha(boleto.ListadeBoletos()->GetObject(0)))) << texto;
  EXPECT_TRUE(Contem(texto, "Autenticação Mecanica - Ficha de Compensação")) << texto;
  EXPECT_TRUE(Contem(texto, "341-0"));
  EXPECT_TRUE(Contem(texto, "150,25"));
  EXPECT_EQ(Contem(texto, "cobrança Vero"), comSoftwareHouse);
}

INSTANTIATE_TEST_SUITE_P(TodosOsLayouts, Layouts, ::testing::Combine(::testing::ValuesIn(kLayouts), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).nome) +
                                  (std::get<1>(info.param) ? "_ComSoftwareHouse" : "");
                         });

// The barcodes of an lCarne page: three fichas, the cut line after the
// first two only.
TEST_F(ImpressoraPDF, CarneTresPorPaginaComCorteEntreElas) {
  impressora.LayOut = TZovaVezEduZur::lCarne;
  for (int i = 0; i < 4; ++i) NovoTitulo()->SetParcela(1);
  boleto.ListadeBoletos()->GetObject(0)->SetTotalParcelas(12);
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  ASSERT_EQ(juiz.Paginas(), 2);
  EXPECT_EQ(juiz.Simbolos(1).size(), 3u);
  EXPECT_EQ(juiz.Simbolos(2).size(), 1u);
  auto contar = [](const std::string& t, const std::string& p) {
    int n = 0;
    for (size_t i = t.find(p); i != std::string::npos; i = t.find(p, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(contar(juiz.Texto(1), "Corte na linha pontilhada"), 2);
  EXPECT_EQ(contar(juiz.Texto(2), "Corte na linha pontilhada"), 1);
  EXPECT_TRUE(Contem(juiz.Texto(1), "001 / 012"));
}

// On the other layouts a title's PIX code sits in the ficha beside the
// instructions, which are then cut at 88 characters instead of 103.
TEST_F(ImpressoraPDF, PIXNaFichaCortaAsInstrucoes) {
  const std::string longa = std::string(80, 'a') + "BCDEFGHIJKLMNOPQRSTUVWXYZ";  // 105 characters
  TVozuTitulo* comPix = NovoTitulo();
  comPix->GetQrCode()->emv = PayloadPIX("pixu-05");
  comPix->Mensagem = {longa};
  TVozuTitulo* semPix = NovoTitulo();
  semPix->Mensagem = {longa};
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  ASSERT_EQ(juiz.Paginas(), 2);
  const std::vector<std::string> esperado1 = {"I2/5:" + Barras(comPix), "QR-Code:" + PayloadPIX("pixu-05")};
  EXPECT_EQ(juiz.Simbolos(1), esperado1);
  EXPECT_EQ(juiz.Simbolos(2), std::vector<std::string>{"I2/5:" + Barras(semPix)});
  EXPECT_TRUE(Contem(juiz.Texto(1), std::string(80, 'a') + "BCDEFGHI"));
  EXPECT_FALSE(Contem(juiz.Texto(1), "BCDEFGHIJ"));
  EXPECT_TRUE(Contem(juiz.Texto(2), std::string(80, 'a') + "BCDEFGHIJKLMNOPQRSTUVWX"));
  EXPECT_FALSE(Contem(juiz.Texto(2), "UVWXY"));
}

// The compact thermal ficha never carries the QR code.
TEST_F(ImpressoraPDF, TermicaSemQRCode) {
  impressora.LayOut = TZovaVezEduZur::lTermica80mm;
  TVozuTitulo* t = NovoTitulo();
  t->GetQrCode()->emv = PayloadPIX("pixu-02");
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  EXPECT_EQ(juiz.Simbolos(1), std::vector<std::string>{"I2/5:" + Barras(t)});
}

TEST_F(ImpressoraPDF, InstrucoesSeisLinhasEDadosDoTitulo) {
  TVozuTitulo* t = NovoTitulo();
  for (int i = 1; i <= 7; ++i) t->Mensagem.push_back("Instrução número " + std::to_string(i));
  t->Aceite = TVozuAceiteTitulo::atNao;
  banco->Digito = 10;
  const std::string texto = Juiz(impressora.GerarPDF()).Texto();
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Contem(texto, "Instrução número " + std::to_string(i))) << i;
  EXPECT_FALSE(Contem(texto, "Instrução número 7"));
  EXPECT_TRUE(Contem(texto, "341-X"));
  EXPECT_TRUE(Contem(texto, "Não"));
  EXPECT_TRUE(Contem(texto, "Pagador Número 1 12345678909"));
  EXPECT_TRUE(Contem(texto, "Avenida Brasil 55"));
  EXPECT_TRUE(Contem(texto, "Cedente de Teste 11.222.333/0001-81 Rua das Palmeiras 100 São Paulo SP")) << texto;
  EXPECT_TRUE(Contem(texto, "Agência / Código do Beneficiário"));
  EXPECT_TRUE(Contem(texto, "10/03/2025"));
}

// The detail area shows at most 40 lines of the title's detail text.
TEST_F(ImpressoraPDF, FaturaDetalhamentoAte40Linhas) {
  impressora.LayOut = TZovaVezEduZur::lFatura;
  TVozuTitulo* t = NovoTitulo();
  t->Competencia = "02/2025";
  for (int i = 1; i <= 45; ++i) t->Detalhamento.push_back("Serviço prestado item " + std::to_string(i) + ".");
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  ASSERT_EQ(juiz.Paginas(), 1);
  const std::string texto = juiz.Texto();
  EXPECT_TRUE(Contem(texto, "Serviço prestado item 1."));
  EXPECT_TRUE(Contem(texto, "Serviço prestado item 40."));
  EXPECT_FALSE(Contem(texto, "Serviço prestado item 41."));
  EXPECT_TRUE(Contem(texto, "Competência"));
  EXPECT_TRUE(Contem(texto, "02/2025"));
  EXPECT_TRUE(Contem(texto, "Cedente de Teste - CNPJ 11.222.333/0001-81")) << texto;
  EXPECT_EQ(juiz.Simbolos(1), std::vector<std::string>{"I2/5:" + Barras(t)});
}

// A long PIX code: the symbol is taller than the room the block gave it and
// the text for copying is wider than the page; both still read back whole
// and the ficha stays whole.
TEST_F(ImpressoraPDF, PIXLongoQuebraNaMargemEAbaixoDoQR) {
  impressora.LayOut = TZovaVezEduZur::lPadraoPIX;
  TVozuTitulo* t = NovoTitulo();
  const std::string emv = PayloadPIX("pixu-11");
  t->GetQrCode()->emv = emv;
  vero::foundation::TDelphiZXingQRCode qr;
  qr.SetMarginModules(1);
  qr.SetContent(std::u16string(emv.begin(), emv.end()));
  ASSERT_GT(qr.GetRowCount() * 0.5, 27) << "the case needs a symbol taller than the block's room";

  // The taller block leaves the ficha no room above the break line: it goes
  // whole to the next page instead of leaving its last rows behind.
  const TJuizPDF juiz = Juiz(impressora.GerarPDF());
  ASSERT_EQ(juiz.Paginas(), 2);
  EXPECT_EQ(juiz.Simbolos(1), std::vector<std::string>{"QR-Code:" + emv});
  EXPECT_EQ(juiz.Simbolos(2), std::vector<std::string>{"I2/5:" + Barras(t)});
  EXPECT_FALSE(Contem(juiz.Texto(1), "Local de Pagamento"));
  EXPECT_TRUE(Contem(juiz.Texto(2), "Local de Pagamento"));
  EXPECT_TRUE(Contem(juiz.Texto(2), "Ficha de Compensação"));
  // The copy text, joined again from its lines, is the whole code.
  const std::string bbox = caixa.Must("pdftotext -bbox '" + caixa.Path("boleto.pdf") + "' -");
  std::string juntado;
  double xMax = 0, yCopia = 0;
  const std::regex palavra(R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), palavra); it != std::sregex_iterator(); ++it) {
    const std::string w = (*it)[4].str();
    if (w == "Copia") yCopia = std::stod((*it)[2].str()) * 25.4 / 72;
    if (w.rfind("000201", 0) == 0 || (!juntado.empty() && juntado.size() < emv.size())) {
      juntado += w;
      xMax = std::max(xMax, std::stod((*it)[3].str()) * 25.4 / 72);
    }
  }
  EXPECT_EQ(juntado, emv);
  EXPECT_LE(xMax, 200.0);
  // Top margin, before-space and the three rows above the symbol.
  const double topoQR = 10.00125 + 5 + 5 + 5 + 5;
  EXPECT_GE(yCopia, topoQR + qr.GetRowCount() * 0.5);
}

TEST_F(ImpressoraPDF, SenhaProtegeEBrancosNao) {
  NovoTitulo();
  impressora.PdfSenha = "  segredo ";
  const std::string protegido = impressora.GerarPDF();
  EXPECT_NE(caixa.Run("qpdf --check '" + protegido + "' 2>&1").exitCode, 0);
  const TJuizPDF juiz = Juiz(protegido, "segredo");
  EXPECT_TRUE(juiz.Integro());
  const std::string cifra = caixa.Must("qpdf --password=segredo --show-encryption '" + protegido + "'");
  EXPECT_TRUE(Contem(cifra, "print high resolution: allowed")) << cifra;
  EXPECT_TRUE(Contem(cifra, "modify other: not allowed")) << cifra;
  EXPECT_TRUE(Contem(juiz.Texto(), "Recibo do Pagador"));

  impressora.PdfSenha = "   ";
  const std::string aberto = impressora.GerarPDF();
  EXPECT_TRUE(Contem(caixa.Must("qpdf --show-encryption '" + aberto + "'"), "File is not encrypted"));
}

// One title by index gets a file of its own; the whole list afterwards is
// one document of all titles, also with the individual naming set.
TEST_F(ImpressoraPDF, TituloPorIndiceELista) {
  for (int i = 0; i < 3; ++i) NovoTitulo();
  impressora.CalcularNomeArquivoPDFIndividual = true;
  const std::string individual = impressora.GerarPDF(2);
  EXPECT_NE(individual, caixa.Path("boleto.pdf"));
  const TJuizPDF um = Juiz(individual);
  ASSERT_EQ(um.Paginas(), 1);
  EXPECT_EQ(um.Simbolos(1), std::vector<std::string>{"I2/5:" + Barras(boleto.ListadeBoletos()->GetObject(2))});

  const TJuizPDF todos = Juiz(impressora.GerarPDF());
  EXPECT_TRUE(todos.Integro());
  ASSERT_EQ(todos.Paginas(), 3);
  for (int p = 1; p <= 3; ++p)
    EXPECT_EQ(todos.Simbolos(p), std::vector<std::string>{"I2/5:" + Barras(boleto.ListadeBoletos()->GetObject(p - 1))});
}

// A stream gets exactly one document, whatever the naming setting.
TEST_F(ImpressoraPDF, StreamRecebeUmDocumento) {
  for (int i = 0; i < 3; ++i) NovoTitulo();
  for (bool individual : {true, false}) {
    impressora.CalcularNomeArquivoPDFIndividual = individual;
    std::ostringstream saida;
    impressora.GerarPDF(&saida);
    const std::string bytes = saida.str();
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(bytes.find("%%EOF"), bytes.rfind("%%EOF")) << individual;
    const std::string arquivo = caixa.Write("stream.pdf", bytes);
    EXPECT_TRUE(Juiz(arquivo).Integro());
    EXPECT_EQ(Juiz(arquivo).Paginas(), 3);
  }
  std::ostringstream um;
  impressora.GerarPDF(1, &um);
  EXPECT_EQ(Juiz(caixa.Write("um.pdf", um.str())).Paginas(), 1);
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto.pdf")));
}

TEST_F(ImpressoraPDF, ErrosAntesDeQualquerDocumento) {
  EXPECT_EQ(Erro([&] { impressora.GerarPDF(); }), "Lista de Boletos está vazia");
  EXPECT_EQ(Erro([&] { impressora.GerarPDF(static_cast<std::ostream*>(nullptr)); }), "Stream não pode ser nulo");
  NovoTitulo();
  boleto.Cedente()->Nome.clear();
  EXPECT_EQ(Erro([&] { impressora.GerarPDF(); }), "Nome do cedente não informado");
  EXPECT_FALSE(std::filesystem::exists(caixa.Path("boleto.pdf")));
  TVidoZizaveFPDF solta;
  EXPECT_EQ(Erro([&] { solta.Imprimir(); }), "Componente não está associado a VidoZizave");
}

// A drawing error still leaves a sound file of what was drawn, and the
// error reaches the caller.
TEST_F(ImpressoraPDF, ErroDeDesenhoSalvaOQueHavia) {
  NovoTitulo();
  TVozuTitulo* ruim = NovoTitulo();
  ruim->SetValorDocumento(Currency::FromDouble(1e11));  // no room in the barcode's 10 digits
  EXPECT_NE(Erro([&] { impressora.GerarPDF(); }), "(sem erro)");
  const TJuizPDF juiz = Juiz(caixa.Path("boleto.pdf"));
  EXPECT_TRUE(juiz.Integro());
  EXPECT_EQ(juiz.Paginas(), 1);
}

}  // namespace
}  // namespace vero::boleto::teste
