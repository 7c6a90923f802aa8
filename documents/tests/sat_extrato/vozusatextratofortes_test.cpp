// The CF-e receipts on the roll form, judged by independent tools: qpdf for
// the file, pdftotext for the texts and their order, zbarimg on a 300 dpi
// rendering for the QR code and both Code 128 halves of each key.

#include "documents/sat/extrato/VozuSATExtratoFortes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CFeDeTeste.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATResposta.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "documents/tests/sat/ComparaXML.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::sat {
namespace {

namespace fs = std::filesystem;
using pdf::testing::TPdfJudge;
using teste::LerAmostra;

// Whether the texts appear in this order in the page text.
::testing::AssertionResult EmOrdem(const std::string& ATexto, const std::vector<std::string>& ATrechos) {
  // The search resumes at the end of the previous match, so a repeated text needs its own
  // occurrence: in {"TOTAL R$", "2,00", "Dinheiro", "2,00"} the second "2,00" must stand after
  // "Dinheiro". Other text may lie between matches. A miss returns the missing piece plus the full
  // page text, so a failure can be read without opening the PDF.
  std::size_t pos = 0;
  for (const std::string& t : ATrechos) {
    const std::size_t achou = ATexto.find(t, pos);
    if (achou == std::string::npos) return ::testing::AssertionFailure() << "missing (in order): " << t << "\n" << ATexto;
    pos = achou + t.size();
  }
  return ::testing::AssertionSuccess();
}

// Turns the decoder's output into one entry per non-empty line, then sorts it, because the order
// in which symbols are found on the page doesn't matter to the tests. Duplicates stay, so a symbol
// printed twice fails the comparison.
std::vector<std::string> Simbolos(const std::string& ASaida) {
  std::vector<std::string> s;
  std::istringstream in(ASaida);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) s.push_back(l);
  std::sort(s.begin(), s.end());
  return s;
}

// Takes the list by value and sorts that copy, giving it the same order as Simbolos so that the
// two vectors compare with a plain ==.
std::vector<std::string> Esperados(std::vector<std::string> A) {
  std::sort(A.begin(), A.end());
  return A;
}

// Records the jobs a print sends.
class SpoolerFalso : public vero::devices::ISpooler {
 public:
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Padrao", "Caixa1"}; }
  int ImpressoraPadrao() override { return 0; }
  // Raw printing reports every byte as sent but records nothing; a receipt sent this way would
  // leave trabalhos empty and fail the job count.
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string& d) override { return d.size(); }
  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string& AFormato, const TOpcoes& AOpcoes) override {
    // The job number returned is the list size after the push, so it starts at 1.
    trabalhos.push_back({AImpressora, ATitulo, ADados, AFormato, AOpcoes.Copias});
    return int(trabalhos.size());
  }
  struct TTrabalho {
    std::string impressora, titulo, dados, formato;
    int copias;
  };
  std::vector<TTrabalho> trabalhos;
};

// Each test gets a new temporary folder, SAT component and receipt object, already wired together.
// Tests change only the settings they are about; whatever they leave in extrato is gone before the
// next one.
class ExtratoFortes : public ::testing::Test {
 protected:
  void SetUp() override {
    extrato.SetPathPDF(pasta.DirWithSlash());
    extrato.SetMostraPreview(false);
    extrato.SetVozuSAT(&sat);
  }
  // With a null sale the receipt is made from the one held by the linked SAT component; otherwise
  // from the sale passed in. The result is PDF bytes whatever Filtro says.
  std::string PDFVenda(TCFe* ACFe = nullptr) {
    std::stringstream s;
    extrato.ImprimirExtrato(s, ACFe);
    return s.str();
  }
  // Declaration order matters: members are destroyed in reverse, so extrato goes first, while the
  // SAT component it points to and the folder it writes in still exist.
  vero::testsupport::TToolSandbox pasta{"vero-satextrato"};
  TVozuSAT sat;
  TVozuSATExtratoFortes extrato;
};

// Both keys have 44 digits and share the issuer's CNPJ, 08723218000186, and the SAT number
// 900004019, which the receipt prints as 900.004.019.
const std::string kChaveAmostra = "35150708723218000186599000040190000215133408";
const std::string kChaveCancAmostra = "35150908723218000186599000040190000378585470";

// Cuts the key into groups of four joined by single spaces, as the receipt prints it: 44 digits
// give 11 groups, "3515 0708 7232 ...". The first group gets no space before it.
std::string Agrupada(const std::string& AChave) {
  std::string s;
  for (std::size_t i = 0; i < AChave.size(); i += 4) s += (i ? " " : "") + AChave.substr(i, 4);
  return s;
}

// A sale the fake SAT library signed and returned, as a PDF stream.
TEST_F(ExtratoFortes, VendaDaBibliotecaFalsaEmStream) {
  // The model, library, activation code callback and sales folder are all set before Inicializar.
  // The folder lies inside the sandbox, so the files of the sale stay out of the source tree.
  sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
  sat.SetNomeDLL(SATFALSO_SO);
  sat.OnGetcodigoDeAtivacao = [](std::string& c) { c = "12345678"; };
  sat.ConfigArquivos().SetPastaCFeVenda(pasta.Path("Vendas"));
  sat.Inicializar();
  sat.EnviarDadosVenda(LerAmostra("enviardadosvenda/cfe.xml"));
  ASSERT_EQ(sat.Resposta().codigoDeRetorno, 6000);
  TCFe& cfe = sat.CFe();
  ASSERT_EQ(cfe.infCFe.ID.size(), 44u);
  // HTML is chosen on purpose: the stream must still hold a PDF, and the property must read HTML
  // again afterwards.
  extrato.Filtro = TVozuSATExtratoFiltro::fiHTML;

  const std::string pdf = PDFVenda();
  EXPECT_EQ(extrato.Filtro, TVozuSATExtratoFiltro::fiHTML) << "the filter comes back";
  EXPECT_EQ(extrato.Stream(), nullptr);
  // The sale itself may have filled the Vendas folder, so an empty sandbox isn't required; what
  // must not appear is the SAT output folder.
  EXPECT_TRUE(fs::is_empty(pasta.Dir()) || !fs::exists(pasta.Path("SAT")));
  TPdfJudge juiz(pdf);
  ASSERT_TRUE(juiz.Check());
  const std::string texto = juiz.Layout();
  // A homologation sale prints six zeros in place of its number; any other prints the number
  // padded to six digits, so 123 becomes 000123.
  const std::string numero = cfe.ide.tpAmb == cnv::TvknTipoAmbiente::taHomologacao
                                 ? "000000"
                                 : vero::foundation::IntToStrZero(cfe.ide.nCFe, 6);
  EXPECT_TRUE(EmOrdem(texto, {cfe.Emit.xFant, cfe.Emit.xNome, "CNPJ:" + cfe.Emit.CNPJ,
                              "EXTRATO N° " + numero + " do CUPOM FISCAL ELETRÔNICO - SAT", "VL ITEM R$",
                              cfe.Det.Item(0).Prod.xProd, "TOTAL R$", "Dinheiro", Agrupada(cfe.infCFe.ID),
                              "Consumidor", "N° Série SAT", "Consulte o QR Code"}));
  const std::string qrcode = extrato.CalcularConteudoQRCode(cfe.infCFe.ID, cfe.ide.DataHora, cfe.Total.vCFe.ToDouble(),
                                                            cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE);
  // Equality on the whole list also rejects extra symbols. The key is split in the middle, 22
  // digits per bar code: for kChaveAmostra these would be 3515070872321800018659 and
  // 9000040190000215133408.
  EXPECT_EQ(Simbolos(juiz.Decode()),
            Esperados({"QR-Code:" + qrcode, "CODE-128:" + cfe.infCFe.ID.substr(0, 22),
                       "CODE-128:" + cfe.infCFe.ID.substr(22)}));
}

// The published samples, exported as files named after their keys.
TEST_F(ExtratoFortes, AmostrasPublicadasEmArquivo) {
  TCFe venda;
  venda.SetAsXMLString(LerAmostra("enviardadosvenda/cfe-autorizado.xml"));
  ASSERT_EQ(venda.infCFe.ID, kChaveAmostra);
  extrato.Filtro = TVozuSATExtratoFiltro::fiPDF;
  extrato.ImprimeQRCodeLateral = false;
  extrato.SetSistema("MEU PDV");
  extrato.SetSite("www.exemplo.com.br");
  extrato.ImprimirExtrato(&venda);
  // The name is the prefix CFe- and the key in groups of four, as in Agrupada but joined by
  // underscores.
  const std::string nome = pasta.Path("CFe-3515_0708_7232_1800_0186_5990_0004_0190_0002_1513_3408.pdf");
  EXPECT_EQ(extrato.ArquivoPDF(), nome);
  ASSERT_TRUE(fs::exists(nome));
  TPdfJudge juiz(vero::testsupport::ReadWholeFile(nome));
  ASSERT_TRUE(juiz.Check());
  const std::string texto = juiz.Layout();
  // Homologation: no number, the test block (its spaced letters read back
  // joined); the 0.06 observation is printed.
  EXPECT_TRUE(EmOrdem(texto, {"TANCA", "TANCA INFORMATICA EIRELI", "RUA ENGENHEIRO JORGE OLIVA, 73",
                              "VILA MASCOTE - SAO PAULO - 04362-060", "CNPJ:08723218000186 IE:149626224113 IM:123123",
                              "EXTRATO N° 000000 do CUPOM FISCAL ELETRÔNICO - SAT", "=TESTE=", ">>>>",
                              "CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO", "TODDYNHO 200 ML", "2,00",
                              "TOTAL R$", "2,00", "Dinheiro", "2,00", "xCampo1-xTexto1",
                              "OBSERVAÇÕES DO CONTRIBUINTE", "Valores aproximados dos tributos:",
                              "* Valor Aproximado dos Tributos dos Itens", "SAT N°:", "900.004.019",
                              "18/07/2015 - 15:44:23", Agrupada(kChaveAmostra), "De olho na nota", "MEU PDV",
                              "www.exemplo.com.br"}));
  // This sale has no change and no item discount, so those lines are left out; NumerosEResumido
  // covers a sale that prints both.
  EXPECT_EQ(texto.find("Troco R$"), std::string::npos);
  EXPECT_EQ(texto.find("Total Bruto de Itens"), std::string::npos);
  EXPECT_EQ(Simbolos(juiz.Decode()),
            Esperados({"QR-Code:" + extrato.CalcularConteudoQRCode(kChaveAmostra, venda.ide.DataHora, 2, "",
                                                                   venda.ide.assinaturaQRCODE),
                       "CODE-128:" + kChaveAmostra.substr(0, 22), "CODE-128:" + kChaveAmostra.substr(22)}));

  TCFeCanc canc;
  canc.SetAsXMLString(LerAmostra("cancelarultimavenda/cfecanc-autorizado.xml"));
  ASSERT_EQ(canc.infCFe.ID, kChaveCancAmostra);
  // The cancellation receipt needs both documents: it shows the cancelled sale first and the
  // cancellation after it, but the file takes its name from the cancellation's key.
  extrato.ImprimirExtratoCancelamento(&venda, &canc);
  const std::string nomeCanc = pasta.Path("CFeCan-3515_0908_7232_1800_0186_5990_0004_0190_0003_7858_5470.pdf");
  EXPECT_EQ(extrato.ArquivoPDF(), nomeCanc);
  TPdfJudge juizCanc(vero::testsupport::ReadWholeFile(nomeCanc));
  ASSERT_TRUE(juizCanc.Check());
  EXPECT_TRUE(EmOrdem(juizCanc.Layout(),
                      {"TANCA INFORMATICA EIRELI", "EXTRATO N° 000000 do CUPOM FISCAL ELETRÔNICO - SAT",
                       "CANCELAMENTO", "=TESTE=", "DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO",
                       "CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO", "TOTAL R$", "2,00",
                       "18/07/2015 - 15:44:23", Agrupada(kChaveAmostra),
                       "DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO", "11/09/2015 - 17:59:21",
                       Agrupada(kChaveCancAmostra), "De olho na nota", "MEU PDV"}));
  // Six symbols in all: one QR code and two bar code halves for each document. The cancellation's
  // QR code carries the sale's total, 2.
  EXPECT_EQ(Simbolos(juizCanc.Decode()),
            Esperados({"QR-Code:" + extrato.CalcularConteudoQRCode(kChaveAmostra, venda.ide.DataHora, 2, "",
                                                                   venda.ide.assinaturaQRCODE),
                       "QR-Code:" + extrato.CalcularConteudoQRCode(kChaveCancAmostra, canc.ide.DataHora, 2, "",
                                                                   canc.ide.assinaturaQRCODE),
                       "CODE-128:" + kChaveAmostra.substr(0, 22), "CODE-128:" + kChaveAmostra.substr(22),
                       "CODE-128:" + kChaveCancAmostra.substr(0, 22), "CODE-128:" + kChaveCancAmostra.substr(22)}));
}

// Production numbers: the sale's zero-filled, the cancellation's as is.
TEST_F(ExtratoFortes, NumerosEResumido) {
  TCFe venda;
  TCFeCanc canc;
  teste::PreencherVenda(venda);
  teste::PreencherCancelamento(canc);
  // Set after the fill helpers, which could otherwise overwrite the number.
  venda.ide.nCFe = 123;
  canc.ide.nCFe = 123;
  extrato.ImprimeQRCodeLateral = false;
  TPdfJudge juiz(PDFVenda(&venda));
  const std::string texto = juiz.Layout();
  // The figures must agree: 10,25 gross less 0,25 discount gives the total of 10,00, and 20,00 in
  // cash leaves 10,00 change.
  EXPECT_TRUE(EmOrdem(texto, {"EXTRATO N° 000123", "GASOLINA COMUM", "desconto sobre item", "-0,25",
                              "Total Bruto de Itens", "10,25", "Total de descontos / acréscimos sobre item", "-0,25",
                              "TOTAL R$", "10,00", "Dinheiro", "20,00", "Troco R$", "10,00",
                              "Valor aproximado dos Tributos deste Cupom", "1,10"}));

  std::stringstream s;
  extrato.ImprimirExtratoResumido(s, &venda);
  const std::string resumo = TPdfJudge(s.str()).Layout();
  EXPECT_TRUE(EmOrdem(resumo, {"EXTRATO N° 000123", "Total Bruto de Itens", "TOTAL R$", "Troco R$"}));
  // The short form drops the item table, its heading and the tax footnote but keeps the totals
  // checked above.
  for (const char* ausente : {"GASOLINA", "VL ITEM R$", "desconto sobre item", "* Valor Aproximado dos Tributos dos Itens"})
    EXPECT_EQ(resumo.find(ausente), std::string::npos) << ausente;

  std::stringstream c;
  extrato.ImprimirExtratoCancelamento(c, &venda, &canc);
  const std::string cancelamento = TPdfJudge(c.str()).Layout();
  // The text before and after the number is part of the search, so a padded 000123 would not
  // match.
  EXPECT_NE(cancelamento.find("EXTRATO N° 123 do CUPOM"), std::string::npos) << cancelamento;
}

TEST_F(ExtratoFortes, HTMLSubpastaEFiltrosSemSaida) {
  TCFe venda;
  teste::PreencherVenda(venda);
  // With this set, the file goes into a SAT subfolder of the PDF path.
  extrato.SetUsaSeparadorPathPDF(true);
  extrato.Filtro = TVozuSATExtratoFiltro::fiHTML;
  extrato.ImprimirExtrato(&venda);
  const std::string nome = pasta.Path("SAT/CFe-" + std::string("3515_0708_7232_1800_0186_5990_0004_0190_0002_1513_3408.html"));
  EXPECT_EQ(extrato.ArquivoPDF(), nome);
  ASSERT_TRUE(fs::exists(nome));
  const std::string html = vero::testsupport::ReadWholeFile(nome);
  EXPECT_NE(html.find("TANCA INFORMATICA EIRELI"), std::string::npos);

  for (auto f : {TVozuSATExtratoFiltro::fiSVG, TVozuSATExtratoFiltro::fiPNG}) {
    // Clears the folder left by the HTML print, or the check below would find it. On the second
    // pass there is nothing to remove, which remove_all accepts.
    fs::remove_all(pasta.Path("SAT"));
    extrato.Filtro = f;
    EXPECT_NO_THROW(extrato.ImprimirExtrato(&venda));
    EXPECT_FALSE(fs::exists(pasta.Path("SAT")));
  }
}

TEST_F(ExtratoFortes, ImpressoraCopiasEFalhas) {
  auto spooler = std::make_shared<SpoolerFalso>();
  extrato.Spooler = spooler;
  extrato.SetImpressora("Caixa1");
  extrato.SetNumCopias(2);
  TCFe venda;
  teste::PreencherVenda(venda);
  // No filter is set here, so the receipt goes to the spooler. Two copies make a single job
  // carrying the count, not two jobs.
  extrato.ImprimirExtrato(&venda);
  ASSERT_EQ(spooler->trabalhos.size(), 1u);
  const auto& t = spooler->trabalhos[0];
  EXPECT_EQ(t.impressora, "Caixa1");
  EXPECT_EQ(t.copias, 2);
  EXPECT_EQ(t.titulo, "CFe-3515_0708_7232_1800_0186_5990_0004_0190_0002_1513_3408");
  // rfind with position 0 can match only at the very start, so this is a starts-with test.
  EXPECT_EQ(t.dados.rfind("%PDF", 0), 0u);
  EXPECT_TRUE(TPdfJudge(t.dados).Check());

  // Without the SAT link nothing is made, and a stream print still gives
  // the filter back.
  TVozuSATExtratoFortes solto;
  solto.Filtro = TVozuSATExtratoFiltro::fiHTML;
  std::stringstream s;
  // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
  try {
    solto.ImprimirExtrato(s, &venda);
    ADD_FAILURE() << "printed without a SAT component";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Componente VozuSAT não atribuído");
  }
  EXPECT_EQ(solto.Filtro, TVozuSATExtratoFiltro::fiHTML);
  EXPECT_TRUE(s.str().empty());
}

// The sales folder of the SAT commands: the whole file name as PathPDF
// gives the folder and the document's name; the logo loaded as a picture
// (as setlogomarca does) prints with it.
TEST_F(ExtratoFortes, PDFNaPastaDeVendasComLogo) {
  TCFe venda;
  teste::PreencherVenda(venda);
  const std::string logo = std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/example/resources/tux.png";
  extrato.PictureLogo().LoadFromFile(logo);
  ASSERT_FALSE(extrato.PictureLogo().Empty());
  extrato.Filtro = TVozuSATExtratoFiltro::fiPDF;
  // The path ends in a file name and its folders don't exist yet in the new sandbox; the print has
  // to create them.
  const std::string nome = pasta.Path("Vendas/08723218000186/AD" + venda.infCFe.ID + ".pdf");
  extrato.SetPathPDF(nome);
  extrato.ImprimirExtrato(&venda);
  EXPECT_EQ(extrato.ArquivoPDF(), nome);
  const std::string bytes = vero::testsupport::ReadWholeFile(nome);
  TPdfJudge juiz(bytes);
  ASSERT_TRUE(juiz.Check());
  EXPECT_NE(juiz.Box().Must("qpdf --show-npages doc.pdf"), "");
  EXPECT_NE(juiz.Box().Run("pdfimages -list doc.pdf").output.find("image"), std::string::npos);

  extrato.LogoVisible = false;
  std::stringstream s;
  extrato.ImprimirExtrato(s, &venda);
  TPdfJudge semLogo(s.str());
  // pdfimages -list starts with two heading lines, which tail skips. Nothing after them means no
  // embedded image at all: the picture is still loaded but hidden, and the QR code and bar codes
  // aren't stored as images either.
  EXPECT_EQ(semLogo.Box().Run("pdfimages -list doc.pdf | tail -n +3").output, "");
}

}  // namespace
}  // namespace vero::documents::sat
