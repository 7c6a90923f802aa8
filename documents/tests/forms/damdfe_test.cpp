// The DAMDFE judged by the independent tools: qpdf for the file, pdftotext
// for captions, values, stamps and the order of the document lines,
// zbarimg for the key's Code 128 and the QR code, pdfinfo for the pages of
// chained jobs and the document information.

#include <gtest/gtest.h>

#include <sstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/tests/forms/DAMDFeDeTeste.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/Processo.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::CountOf;
using pdf::testing::TPdfJudge;
using mdfe::TModalMDFe;
using mdfe::testes::ChaveDe;

// The line of the page's text that holds ATexto.
std::string LinhaCom(const std::string& APagina, const std::string& ATexto) {
  // The first matching line wins, so ATexto should be distinctive enough to pick out one line. The
  // checks below use this to tell texts that share a printed line from texts that merely follow
  // each other on the page.
  std::istringstream in(APagina);
  for (std::string l; std::getline(in, l);)
    if (l.find(ATexto) != std::string::npos) return l;
  return "";
}

// pdftotext lays one blank out for the run of blanks inside a text.
std::string Compacto(std::string s) {
  // A blank is dropped only when the result already ends in one, so "SP   CEP" becomes "SP CEP".
  // One leading blank survives, and line breaks are left alone, so the page keeps its lines.
  std::string r;
  for (char c : s)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}

::testing::AssertionResult NaOrdemC(const std::string& ATexto, std::vector<std::string> AOrdem) {
  // Both sides are compacted, because the expected texts carry runs of three blanks themselves, as
  // in "SP   CEP: 01001-000". AOrdem is taken by value, so the caller's list stays as it was.
  for (std::string& s : AOrdem) s = Compacto(s);
  return NaOrdem(Compacto(ATexto), AOrdem);
}

class TDAMDFe : public TDAMDFeTeste {};

TEST_F(TDAMDFe, RoadManifestPrintsOneA4PageWithItsDataKeyBarcodeAndQRCode) {
  TMDFe& m = Novo();
  damdfe.SetSistema("SISTEMA X");
  damdfe.SetUsuario("OPERADOR");
  damdfe.ImprimirDAMDFePDF();
  // With no document name set, the file is named after the manifest's key plus "-mdfe.pdf" and
  // goes into the fixture's folder.
  const std::string arquivo = pasta + Chave(m) + "-mdfe.pdf";
  ASSERT_EQ(damdfe.ArquivoPDF(), arquivo);
  TPdfJudge judge(Pdf(arquivo));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  // A4 in points: 210 / 25.4 * 72 = 595.3 wide and 297 / 25.4 * 72 = 841.9 high, with one point of
  // tolerance.
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 595.3, 1);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 841.9, 1);
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdemC(t, {"TRANSPORTADORA TESTE", "RUA A, CENTRO, 10", "SALA 1", "SAO PAULO - SP   CEP: 01001-000",
                           "CNPJ: 11.222.333/0001-81   IE: 111.222.333.444",
                           "TEL.: " + foundation::FormatarFone("(11) 3333-4444"), "DAMDFE",
                          "MODELO", "SÉRIE", "NÚMERO", "FOLHA", "DATA E HORA DE EMISSÃO", "UF Carrega", "UF Descar.",
                          "58", "001", "01/01", "15/01/2024 10:30:00", "SP", "RJ", "MODAL RODOVIÁRIO DE CARGA",
                          "Controle do Fisco", "QTDE CT-e", "QTDE NF-e", "PESO TOTAL (Kg)", "1", "0", "1.200,5000"}));
  EXPECT_TRUE(NaOrdemC(t, {"Protocolo de autorização de uso", "935240000012345   15/01/2024 10:35:00"}));
  EXPECT_TRUE(NaOrdem(t, {"Chave de acesso", FormatarChaveAcesso(Chave(m)), "Consulte em:",
                          "dfe-portal.svrs.rs.gov.br/mdfe"}));
  // Tractor and trailer: the trailer has no RNTRC of its own, so the ANTT's.
  EXPECT_TRUE(NaOrdem(t, {"Veículo", "Placa", "RNTRC", "ABC-1234 - SP", "87654321", "DEF-5678 - SP", "12.345.678"}));
  EXPECT_TRUE(NaOrdem(t, {"Condutor", "CPF", "Nome", "123.456.789-09", "MOTORISTA"}));
  EXPECT_TRUE(NaOrdem(t, {"Vale Pedágio", "Responsável pelo Seguro - ", "TOMADOR SERVICO", "Responsável CNPJ",
                          "Fornecedor CNPJ", "N. Comprovante", "Nome da Seguradora", "Número da Apólice"}));
  // The insurance values have to share one printed line. The insurer's document number "999"
  // locates that line, and the order of the columns is then checked inside it.
  EXPECT_TRUE(NaOrdem(LinhaCom(t, "999"), {"11.222.333/0001-81", "999", "SEGURADORA", "AP1"}));
  EXPECT_TRUE(NaOrdem(t, {"Relação dos Documentos Fiscais Eletrônicos", "Tp. Doc.", "CNPJ/CPF Emitente",
                          "Série/Nro. Documento", "Tp Doc.", "CT-e", FormatarChaveAcesso(ChaveDe(57, 1)),
                          "Observação", "OBSERVACAO", "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
                          "DATA / HORA DA IMPRESSÃO: ", " - OPERADOR", "SISTEMA X"}));
  // This test sets neither Encerrado nor ExibirMunicipioDescarregamento, so these two checks pin
  // the defaults: no closed stamp and no city heading.
  EXPECT_EQ(t.find("ENCERRADO"), std::string::npos);
  EXPECT_EQ(t.find("Município de Descarregamento"), std::string::npos);
  // The line break after each expected value is part of the match, so a barcode that carries extra
  // characters after the key or the URL fails too.
  const std::string lido = judge.Decode(1);
  EXPECT_NE(lido.find("CODE-128:" + Chave(m) + "\n"), std::string::npos) << lido;
  // The URL alone: no byte-order mark in front of it.
  EXPECT_NE(lido.find("QR-Code:" + m.infMDFeSupl.qrCodMDFe + "\n"), std::string::npos) << lido;
  EXPECT_EQ(judge.Info("Title"), "DAMDFe - MDFe nº 000.000.123");
  EXPECT_EQ(judge.Info("Keywords"), "Número:000.000.123; Data de emissão: 15/01/2024; CNPJ: 11222333000181");
}

// One row of the stamp table: the status and settings that go in, and the texts the footer must
// then show. Nome becomes the test's name, so it must be unique and use only characters that gtest
// accepts in a name.
struct TCasoCarimbo {
  const char* Nome;
  int cStat;
  bool Homologacao, Cancelada, Encerrado;
  const char* Msg1;  // empty: no first stamp
  const char* Msg2;  // empty: no second stamp
};

class TDAMDFeCarimbos : public TDAMDFeTeste, public ::testing::WithParamInterface<TCasoCarimbo> {};

TEST_P(TDAMDFeCarimbos, FooterStampsFollowTheStatusAndTheSettings) {
  const TCasoCarimbo& c = GetParam();
  TMDFe& m = Novo();
  m.procMDFe.cStat = c.cStat;
  // The reason is set in every case, so the cases that do not expect it also prove that it stays
  // off the page for their status.
  m.procMDFe.xMotivo = "Rejeicao: motivo da SEFAZ";
  // The manifest from Novo() is in the homologation environment, as the road test's stamp shows.
  // Production therefore has to be set explicitly, or the homologation text would turn up in cases
  // that do not expect it.
  m.ide.tpAmb = c.Homologacao ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                              : VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  damdfe.Cancelada = c.Cancelada;
  damdfe.Encerrado = c.Encerrado;
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const std::string t = judge.Layout(1);
  // Only the text from the first "Observação" onwards counts, so the same words higher up the page
  // cannot satisfy a check. If the caption is missing, find returns npos and substr throws, which
  // fails the test.
  const std::string rodape = t.substr(t.find("Observação"));
  const char* todos[] = {"AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", "MDF-e CANCELADO", "MDF-e ENCERRADO",
                         "MDF-e DENEGADO", "Rejeicao: motivo da SEFAZ", "MDF-E NÃO ENVIADO PARA SEFAZ"};
  // Each of the six texts is checked both ways: it must be there when the case names it in either
  // slot and must be absent otherwise. A stamp that appears in addition to the right one is
  // therefore caught as well.
  for (const char* s : todos) {
    const bool esperado = std::string(c.Msg1) == s || std::string(c.Msg2) == s;
    EXPECT_EQ(rodape.find(s) != std::string::npos, esperado) << s;
  }
}

// The cases fix which stamp wins. Encerrado beats Cancelada when both are set with status 100.
// Status 101 gives the cancelled stamp without the setting, and 110 the denied one. With status
// 135 the reason text prints even though Cancelada is set. With status 0 the "not sent" text takes
// the first slot, and the homologation text is not printed beside it.
INSTANTIATE_TEST_SUITE_P(
    Casos, TDAMDFeCarimbos,
    ::testing::Values(
        TCasoCarimbo{"autorizado", 100, false, false, false, "", ""},
        TCasoCarimbo{"encerrado", 100, false, false, true, "", "MDF-e ENCERRADO"},
        TCasoCarimbo{"canceladoEEncerrado", 100, false, true, true, "", "MDF-e ENCERRADO"},
        TCasoCarimbo{"cancelado101", 101, false, false, false, "", "MDF-e CANCELADO"},
        TCasoCarimbo{"denegadoHomologacao", 110, true, false, false, "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
                     "MDF-e DENEGADO"},
        TCasoCarimbo{"canceladaComOutroStatus", 135, false, true, false, "", "Rejeicao: motivo da SEFAZ"},
        TCasoCarimbo{"naoEnviadoEmHomologacao", 0, true, false, false, "MDF-E NÃO ENVIADO PARA SEFAZ", ""}),
    [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(TDAMDFe, ContingencyWithoutProtocolPrintsThe168HourNoticeToTheMinute) {
  TMDFe& m = Novo();
  m.ide.tpEmis = VozuDFeConversao::TVozuTipoEmissao::teContingencia;
  // The protocol number and the status are both reset, so the manifest counts as not yet
  // authorised and the contingency notice has room to print where the protocol would be.
  m.procMDFe.nProt.clear();
  m.procMDFe.cStat = 0;
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"EMISSÃO EM CONTINGÊNCIA. Obrigatória a", "autorização em 168 horas após esta Emissão",
                          "(15/01/2024 10:30)"}));
  // The header prints the same time with its seconds, so the search includes the closing
  // parenthesis, which ties it to the notice.
  EXPECT_EQ(t.find("10:30:00)"), std::string::npos);
  // A protocol set on the printer takes the manifest's place.
  m.ide.tpEmis = VozuDFeConversao::TVozuTipoEmissao::teNormal;
  // The manifest still has no protocol number and status 0 at this point, so the text found below
  // can only have come from this property.
  damdfe.Protocolo = "PROTOCOLO MANUAL 1";
  damdfe.ImprimirDAMDFePDF(&m);
  const std::string n = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  EXPECT_NE(n.find("PROTOCOLO MANUAL 1"), std::string::npos);
  EXPECT_EQ(n.find("CONTINGÊNCIA"), std::string::npos);
}

// Six documents of three kinds make three printed lines of two: CT-e 10 and 11, then CT-e 12 and
// NF-e 20, then NF-e 21 and the paper NF. A new kind does not start a new line; it takes the next
// free half.
TEST_F(TDAMDFe, DocumentsOfACityFillTheLeftColumnThenTheRight) {
  TMDFe& m = Novo();
  auto& cidade = *m.infDoc.infMunDescarga.Items(0);
  // The manifest from Novo() already has a CT-e in its first city. Left in place, it would shift
  // every document by one position and break the pairs checked below.
  cidade.infCTe.Clear();
  for (int i = 0; i < 3; ++i) cidade.infCTe.New()->chCTe = ChaveDe(57, 10 + i);
  for (int i = 0; i < 2; ++i) cidade.infNFe.New()->chNFe = ChaveDe(55, 20 + i);
  // A paper note has no access key, so its issuer, series and number print in its place:
  // "11.222.333/0001-81 - 2-4567".
  auto* nf = cidade.infNF.New();
  nf->CNPJ = "11222333000181";
  nf->serie = 2;
  nf->nNF = 4567;
  damdfe.ExibirMunicipioDescarregamento = true;
  damdfe.ImprimirDAMDFePDF(&m);
  const std::string t = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  const auto k = [](int mod, int n) { return FormatarChaveAcesso(ChaveDe(mod, n)); };
  // These are the documents in the left half of the three lines; the checks that follow take each
  // line by itself.
  EXPECT_TRUE(NaOrdem(t, {"Município de Descarregamento: RIO DE JANEIRO", k(57, 10), k(57, 12), k(55, 21)}));
  EXPECT_TRUE(NaOrdem(LinhaCom(t, k(57, 10)), {"CT-e", k(57, 10), "CT-e", k(57, 11)}));
  EXPECT_TRUE(NaOrdem(LinhaCom(t, k(57, 12)), {"CT-e", k(57, 12), "NF-e", k(55, 20)}));
  EXPECT_TRUE(NaOrdem(LinhaCom(t, k(55, 21)), {"NF-e", k(55, 21), "NF", "11.222.333/0001-81 - 2-4567"}));
}

TEST_F(TDAMDFe, ManyCitiesRunOntoASecondPageUnderTheIssuerBandOnly) {
  TMDFe& m = Novo();
  // The city that Novo() supplies goes first, so the page holds exactly the nine cities of eight
  // notes, 72 keys in all.
  m.infDoc.infMunDescarga.Clear();
  for (int c = 0; c < 9; ++c) {
    auto* cidade = m.infDoc.infMunDescarga.New();
    cidade->xMunDescarga = "CIDADE " + std::to_string(c + 1);
    // With c * 10 + d and d below 10 no two notes share a number. They run from 100 to 187 (c = 8,
    // d = 7), the last being the key expected at the end of the second page.
    for (int d = 0; d < 8; ++d) cidade->infNFe.New()->chNFe = ChaveDe(55, 100 + c * 10 + d);
  }
  damdfe.ExibirMunicipioDescarregamento = true;
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 2u);
  const std::string p1 = judge.Layout(1), p2 = judge.Layout(2);
  EXPECT_TRUE(NaOrdem(p1, {"DAMDFE", "01/02", "MODAL RODOVIÁRIO DE CARGA", "Veículo", "CIDADE 1", "Observação"}));
  EXPECT_TRUE(NaOrdem(p2, {"TRANSPORTADORA TESTE", "DAMDFE", "02/02", "Relação dos Documentos Fiscais Eletrônicos",
                           "CIDADE 9", FormatarChaveAcesso(ChaveDe(55, 187))}));
  // Page two carries the issuer band and the list with its heading. The road band, the tax control
  // area, the observation and the environment stamp belong to the first page only.
  for (const char* s : {"MODAL RODOVIÁRIO", "Veículo", "Controle do Fisco", "Observação", "HOMOLOGAÇÃO"})
    EXPECT_EQ(p2.find(s), std::string::npos) << s;
  // Every document once, in order, over both pages.
  const std::string todas = p1 + p2;
  std::vector<std::string> ordem;
  for (int c = 0; c < 9; ++c)
    for (int d = 0; d < 8; ++d) ordem.push_back(FormatarChaveAcesso(ChaveDe(55, 100 + c * 10 + d)));
  // Order alone would miss a key printed again after the page break, and a count alone would miss
  // keys out of order, so both are checked over the joined text.
  EXPECT_TRUE(NaOrdem(todas, ordem));
  for (const std::string& s : ordem) EXPECT_EQ(CountOf(todas, s), 1) << s;
}

TEST_F(TDAMDFe, ACityLongerThanAPageLosesNoDocument) {
  TMDFe& m = Novo();
  auto& cidade = *m.infDoc.infMunDescarga.Items(0);
  cidade.infCTe.Clear();
  // One city with 150 notes, numbered 1000 to 1149, cannot be moved whole to the next page. It has
  // to be split across pages, which is the case the nine short cities do not force.
  for (int d = 0; d < 150; ++d) cidade.infNFe.New()->chNFe = ChaveDe(55, 1000 + d);
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  // The exact number of pages is left open; the test only requires at least two. The loop below
  // then reads however many there are, counting from 1.
  const std::size_t paginas = judge.MediaBoxes().size();
  ASSERT_GE(paginas, 2u);
  std::string todas;
  for (std::size_t p = 1; p <= paginas; ++p) todas += judge.Layout(static_cast<int>(p));
  std::vector<std::string> ordem;
  for (int d = 0; d < 150; ++d) ordem.push_back(FormatarChaveAcesso(ChaveDe(55, 1000 + d)));
  EXPECT_TRUE(NaOrdem(todas, ordem));
  for (const std::string& s : ordem) EXPECT_EQ(CountOf(todas, s), 1) << s;
}

TEST_F(TDAMDFe, WithoutTheDocumentListNeitherTitlesNorCitiesPrint) {
  TMDFe& m = Novo();
  // Turning the list off must remove the heading as well as the keys, while the observation below
  // it still prints. ChaveDe(57, 1) is the CT-e that the manifest from Novo() lists by default.
  damdfe.ImprimeRelacaoDFe = false;
  damdfe.ImprimirDAMDFePDF(&m);
  const std::string t = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  EXPECT_EQ(t.find("Relação dos Documentos"), std::string::npos);
  EXPECT_EQ(t.find(FormatarChaveAcesso(ChaveDe(57, 1))), std::string::npos);
  EXPECT_NE(t.find("Observação"), std::string::npos);
}

// Mudar turns the road manifest from Novo() into one of another modal, and Modal is the title line
// that must then appear.
struct TCasoModal {
  const char* Nome;
  void (*Mudar)(TMDFe&);
  const char* Modal;
};

class TDAMDFeModais : public TDAMDFeTeste, public ::testing::WithParamInterface<TCasoModal> {};

TEST_P(TDAMDFeModais, OnlyRoadAndWaterwayPrintAModalBand) {
  TMDFe& m = Novo();
  GetParam().Mudar(m);
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const std::string t = judge.Layout(1);
  EXPECT_NE(t.find(GetParam().Modal), std::string::npos);
  EXPECT_EQ(t.find("Veículo"), std::string::npos);
  // The expectation is read from the manifest after Mudar has run, not from the name of the case.
  // The vessel captions must be present for waterway and absent for air and rail.
  const bool aquav = m.ide.modal == TModalMDFe::moAquaviario;
  EXPECT_EQ(t.find("Código da Embarcação") != std::string::npos, aquav);
  if (aquav) {
    EXPECT_TRUE(NaOrdem(t, {"Código da Embarcação", "Nome da Embarcação", "E1", "NAVIO UM",
                            "Nome do Terminal de Carregamento", "Nome do Terminal de Descarregamento", "T1",
                            "TERMINAL UM", "T2", "TERMINAL DOIS"}));
  }
}

// The third argument names each test after its Nome, so a failure shows the modal instead of an
// index.
INSTANTIATE_TEST_SUITE_P(
    Modais, TDAMDFeModais,
    ::testing::Values(TCasoModal{"aereo", &mdfe::testes::Aereo, "MODAL AÉREO DE CARGA"},
                      TCasoModal{"aquaviario", &mdfe::testes::Aquaviario, "MODAL AQUAVIÁRIO DE CARGA"},
                      TCasoModal{"ferroviario", &mdfe::testes::Ferroviario, "MODAL FERROVIÁRIO DE CARGA"}),
    [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(TDAMDFe, WaterwayBandRepeatsOnEveryPage) {
  TMDFe& m = Novo();
  mdfe::testes::Aquaviario(m);
  // The nine cities are added after the one already in the manifest, which is enough to run onto a
  // second page. They need no name because the city headings are off by default.
  for (int c = 0; c < 9; ++c) {
    auto* cidade = m.infDoc.infMunDescarga.New();
    for (int d = 0; d < 8; ++d) cidade->infNFe.New()->chNFe = ChaveDe(55, 100 + c * 10 + d);
  }
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_GE(judge.MediaBoxes().size(), 2u);
  // Unlike the road band, which stays on page one, the vessel data prints again on page two. The
  // modal's title line does not, so the two are checked separately.
  EXPECT_NE(judge.Layout(2).find("Código da Embarcação"), std::string::npos);
  EXPECT_EQ(judge.Layout(2).find("MODAL AQUAVIÁRIO"), std::string::npos);
}

TEST_F(TDAMDFe, EmptyQRTextLeavesTheQRCodeOutAndAnIndividualIssuerIsACPF) {
  TMDFe& m = Novo();
  // Two blanks instead of an empty text: a value made only of blanks must also leave the QR code
  // out, while the key's barcode still prints.
  m.infMDFeSupl.qrCodMDFe = "  ";
  // Eleven digits make the issuer a CPF, so both the caption and the mask change: 12345678909
  // prints as "CPF: 123.456.789-09".
  m.emit.CNPJCPF = "12345678909";
  damdfe.ImprimirDAMDFePDF(&m);
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  const std::string lido = judge.Decode(1);
  EXPECT_EQ(lido.find("QR-Code:"), std::string::npos) << lido;
  EXPECT_NE(lido.find("CODE-128:" + Chave(m)), std::string::npos) << lido;
  EXPECT_NE(Compacto(judge.Layout(1)).find("CPF: 123.456.789-09 IE: 111.222.333.444"), std::string::npos);
}

TEST_F(TDAMDFe, LineBreakMarkersAndBrTagsBreakTheObservation) {
  TMDFe& m = Novo();
  m.infAdic.infCpl = "PRIMEIRA LINHA;SEGUNDA LINHA&lt;br&gt;TERCEIRA LINHA";
  mdfes.Quebra = ";";
  damdfe.ImprimirDAMDFePDF(&m);
  const std::string t = TPdfJudge(Pdf(damdfe.ArquivoPDF())).Layout(1);
  // The whole trimmed line has to equal the text. That proves the break happened and also that
  // neither the ";" nor the br tag was left on the page.
  for (const char* s : {"PRIMEIRA LINHA", "SEGUNDA LINHA", "TERCEIRA LINHA"})
    EXPECT_EQ(rtl::Trim(LinhaCom(t, s)), s) << t;
}

class TDAMDFeAmostras : public TDAMDFeTeste, public ::testing::WithParamInterface<const char*> {};

TEST_P(TDAMDFeAmostras, PublishedManifestPrintsItsKeyIssuerAndDocuments) {
  // This manifest is added to the list directly and filled from the sample's XML, not with the
  // test data of the fixture's own Novo().
  TMDFe& m = mdfes.Novo();
  LerXmlMDFe(m, GetParam());
  damdfe.ExibirMunicipioDescarregamento = true;
  damdfe.ImprimirDAMDFePDF(&m);
  ASSERT_EQ(damdfe.ArquivoPDF(), pasta + Chave(m) + "-mdfe.pdf");
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const std::string t = judge.Layout(0);
  // At most the first 20 bytes of the issuer's name are looked for; substr copes with a shorter
  // name, and a long one need not appear unbroken.
  EXPECT_TRUE(NaOrdem(t, {m.emit.xNome.substr(0, 20), "DAMDFE", FormatarChaveAcesso(Chave(m))}));
  // Items(0) below needs at least one city, so the test stops here if the sample was read without
  // any.
  ASSERT_GT(m.infDoc.infMunDescarga.Count(), 0);
  const auto& cidade = *m.infDoc.infMunDescarga.Items(0);
  EXPECT_NE(t.find("Município de Descarregamento: " + cidade.xMunDescarga), std::string::npos);
  if (cidade.infNFe.Count() > 0) {
    EXPECT_NE(t.find(FormatarChaveAcesso(cidade.infNFe.Items(0)->chNFe)), std::string::npos);
  }
  if (cidade.infCTe.Count() > 0) {
    EXPECT_NE(t.find(FormatarChaveAcesso(cidade.infCTe.Items(0)->chCTe)), std::string::npos);
  }
  const std::string lido = judge.Decode(1);
  EXPECT_NE(lido.find("CODE-128:" + Chave(m) + "\n"), std::string::npos) << lido;
  // Not every manifest has to carry a QR text, so the code is only demanded when the XML supplied
  // one.
  if (!m.infMDFeSupl.qrCodMDFe.empty()) {
    EXPECT_NE(lido.find("QR-Code:" + m.infMDFeSupl.qrCodMDFe + "\n"), std::string::npos) << lido;
  }
}

// The parameter is the path of the sample file. No name generator is given, so gtest numbers these
// cases from 0 in this order.
INSTANTIATE_TEST_SUITE_P(
    Amostras, TDAMDFeAmostras,
    ::testing::Values("akretion+nfelib/nfelib/mdfe/samples/v3_0/26999999999999999999999999999999999999999991-mdfe.xml",
                      "akretion+nfelib/nfelib/mdfe/samples/v3_0/41190876676436000167580010000500001000437558-mdfe.xml",
                      "akretion+nfelib/nfelib/mdfe/samples/v3_0/50170876063965000276580010000011311421039568-mdfe.xml",
                      "akretion+nfelib/nfelib/mdfe/samples/v3_0/"
                      "ComPagtoPIX_41210780568835000181580010402005751006005791-procMDFe.xml"));

// ---- the printer's operations ----

TEST_F(TDAMDFe, EveryLoadedManifestIsOneJobNumberedFromPageOneEach) {
  // The test keeps its own shared pointer to the spooler so that it can read the captured jobs
  // after the printer has used it.
  auto spooler = std::make_shared<TSpoolerMDFe>();
  damdfe.Spooler = spooler;
  damdfe.SetImpressora("Impressora");
  for (int n : {11, 12, 13}) Novo(n);
  damdfe.ImprimirDAMDFe();
  ASSERT_EQ(spooler->Jobs.size(), 1u);
  EXPECT_EQ(spooler->Filas[0], "Impressora");
  TPdfJudge judge(spooler->Jobs[0]);
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "3");
  // Each of the three manifests fills one page of the single job. "01/01" on all of them shows
  // that the page count restarts per manifest and does not run through the job. Pages count from 1
  // and the list from 0, hence p - 1.
  for (int p = 1; p <= 3; ++p) {
    const std::string t = judge.Layout(p);
    EXPECT_NE(t.find("01/01"), std::string::npos) << p;
    EXPECT_NE(judge.Decode(p).find("CODE-128:" + Chave(mdfes.MDFe(p - 1))), std::string::npos) << p;
  }
  // An empty list prints nothing and raises nothing.
  mdfes.Lista.clear();
  damdfe.ImprimirDAMDFe();
  EXPECT_EQ(spooler->Jobs.size(), 1u);
}

TEST_F(TDAMDFe, TheChainedJobReachesAPrivateCupsQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  // The sandbox is declared first and so destroyed last, after the print server and the listener
  // that keep their files in it.
  vero::testsupport::TToolSandbox box("vero-damdfe-cups");
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int porta = vero::testsupport::PortaLivre();
  // socat stands in for the printer and appends whatever reaches the port to a file. It needs fork
  // because the nc probe below already uses up one connection; without it the listener would be
  // gone before the job came.
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("manifestos.out") + ",creat,append"});
  ASSERT_TRUE(vero::testsupport::Esperar(
      [&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  cupsd.Fila("Manifestos", porta, true);
  damdfe.Spooler = devices::CriarSpoolerCUPS(cupsd.Socket);
  for (int n : {51, 52}) Novo(n);
  damdfe.ImprimirDAMDFe();
  std::string impresso;
  // Printing is asynchronous, so the test polls. The file's existence is not enough, since it may
  // be empty or half written; "%%EOF" marks the end of a PDF. On failure the queue's job list goes
  // into the message.
  ASSERT_TRUE(vero::testsupport::Esperar([&] {
    if (!fs::exists(box.Path("manifestos.out"))) return false;
    impresso = vero::testsupport::ReadWholeFile(box.Path("manifestos.out"));
    return impresso.find("%%EOF") != std::string::npos;
  })) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  TPdfJudge judge(impresso);
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "2");
  for (int p = 1; p <= 2; ++p)
    EXPECT_NE(judge.Decode(p).find("CODE-128:" + Chave(mdfes.MDFe(p - 1))), std::string::npos) << p;
}

TEST_F(TDAMDFe, PdfOfEveryManifestIsOneFileEachAndTheNameOfTheLastIsKept) {
  // With no manifest loaded the call does nothing: no file name is kept and not even the output
  // folder is created.
  damdfe.ImprimirDAMDFePDF();
  EXPECT_EQ(damdfe.ArquivoPDF(), "");
  EXPECT_FALSE(fs::exists(pasta));
  for (int n : {21, 22, 23}) Novo(n);
  damdfe.ImprimirDAMDFePDF();
  for (int i = 0; i < 3; ++i) {
    const std::string arquivo = pasta + Chave(mdfes.MDFe(i)) + "-mdfe.pdf";
    ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
    EXPECT_NE(TPdfJudge(Pdf(arquivo)).Decode(1).find("CODE-128:" + Chave(mdfes.MDFe(i))), std::string::npos);
  }
  EXPECT_EQ(damdfe.ArquivoPDF(), pasta + Chave(mdfes.MDFe(2)) + "-mdfe.pdf");
}

TEST_F(TDAMDFe, OneCustomNameHoldsEveryManifestInsteadOfOverwritingThem) {
  for (int n : {31, 32}) Novo(n);
  // A fixed name cannot give each manifest its own file, so both go into one PDF of two pages, in
  // list order.
  damdfe.SetNomeDocumento("manifestos");
  damdfe.ImprimirDAMDFePDF();
  EXPECT_EQ(damdfe.ArquivoPDF(), pasta + "manifestos.pdf");
  TPdfJudge judge(Pdf(damdfe.ArquivoPDF()));
  EXPECT_EQ(judge.Info("Pages"), "2");
  EXPECT_NE(judge.Decode(2).find("CODE-128:" + Chave(mdfes.MDFe(1))), std::string::npos);
}

TEST_F(TDAMDFe, StreamExportNeedsAStreamAndKeepsTheLastManifest) {
  for (int n : {41, 42}) Novo(n);
  try {
    // The cast picks the stream overload; a bare nullptr would be ambiguous with the one that
    // takes a manifest.
    damdfe.ImprimirDAMDFePDF(static_cast<std::ostream*>(nullptr));
    ADD_FAILURE() << "no exception";
  } catch (const EVozuMDFeException& e) {
    EXPECT_STREQ(e.what(), "AStream precisa estar definido");
  }
  std::ostringstream s;
  // Two manifests are loaded, yet the stream ends up with a single page, the one for number 42, at
  // index 1.
  damdfe.ImprimirDAMDFePDF(&s);
  TPdfJudge judge(s.str());
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "1");
  EXPECT_NE(judge.Decode(1).find("CODE-128:" + Chave(mdfes.MDFe(1))), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::forms::testes
