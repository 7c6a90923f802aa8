// The A4 DACTE judged by the independent tools: qpdf for the file, pdftotext
// for captions, values and their order, zbarimg for the key's barcode, the
// contingency barcode and the QR code, the media boxes for the page size.

#include <gtest/gtest.h>

#include <sstream>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/forms/RoraVEdOVIViRARetrato.h"
#include "documents/tests/forms/DACTeDeTeste.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::CountOf;
using pdf::testing::TPdfJudge;

struct TFixtureIni {
  const char* Arquivo;
  const char* Modal;  // what the header says of the modal
  const char* Bloco;  // a caption only that kind or modal prints
};

class TDACTeA4Ini : public TDACTeTeste, public ::testing::WithParamInterface<TFixtureIni> {};

TEST_P(TDACTeA4Ini, EachFixturePrintsOneA4PageWithKeyBarcodeAndQRCode) {
  const TFixtureIni& f = GetParam();
  TCTe& c = Ini(f.Arquivo);
  dacte.ImprimirDACTEPDF();
  const std::string arquivo = pasta + Chave(c) + "-cte.pdf";
  ASSERT_EQ(dacte.ArquivoPDF(), arquivo);
  EXPECT_EQ(cte.NomesPDF[0], arquivo);
  TPdfJudge judge(Pdf(arquivo));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 595.3, 1);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 841.9, 1);
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DACTE", f.Modal, "Chave de acesso", FormatarChaveAcesso(Chave(c)),
                          "PROTOCOLO DE AUTORIZAÇÃO DE USO", "135240000012345", f.Bloco}));
  EXPECT_NE(t.find(c.emit.xNome), std::string::npos);
  EXPECT_NE(t.find("01/01"), std::string::npos);
  // Authorised in production: no status message.
  for (const char* s : {"CANCELADO", "DENEGADO", "NÃO ENVIADO", "HOMOLOGAÇÃO"}) EXPECT_EQ(t.find(s), std::string::npos) << s;
  const std::string lido = judge.Decode(1);
  EXPECT_NE(lido.find("CODE-128:" + Chave(c) + "\n"), std::string::npos) << lido;
  // The QR holds the URL alone, nothing before it.
  EXPECT_NE(lido.find("QR-Code:" + c.infCTeSupl.qrCodCTe + "\n"), std::string::npos) << lido;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, TDACTeA4Ini,
    ::testing::Values(TFixtureIni{"rodoviario.ini", "RODOVIÁRIO", "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO"},
                      TFixtureIni{"aereo.ini", "AÉREO", "INFORMAÇÕES ESPECÍFICAS DO MODAL AÉREO"},
                      TFixtureIni{"aquaviario.ini", "AQUAVIÁRIO", "DADOS ESPECÍFICOS DO MODAL AQUAVIÁRIO"},
                      TFixtureIni{"ferroviario.ini", "FERROVIÁRIO", "OBSERVAÇÕES"},
                      TFixtureIni{"complemento.ini", "RODOVIÁRIO", "CT-e COMPLEMENTADO"},
                      TFixtureIni{"substituto.ini", "RODOVIÁRIO", "SUBSTITUÍDO"},
                      TFixtureIni{"cteos.ini", "RODOVIÁRIO", "INFORMAÇÕES DA PRESTAÇÃO DO SERVIÇO"}),
    [](const auto& i) { return std::string(i.param.Arquivo).substr(0, std::string(i.param.Arquivo).find('.')); });

TEST_F(TDACTeA4Ini, PublishedSampleShowsPartiesValuesAndDocumentsInOrder) {
  TCTe& c = cte.Novo();
  LerXmlCTe(c, "akretion+nfelib/nfelib/cte/samples/v4_0/43120178408960000182570010000000041000000047-cte.xml");
  c.procCTe.cStat = 100;
  c.procCTe.nProt = "143120000000001";
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DACTE", "REMETENTE", c.rem.xNome, "DESTINATÁRIO", c.dest.xNome, "TOMADOR DO SERVIÇO",
                          "COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO", "VALOR TOTAL DO SERVIÇO",
                          "INFORMAÇÕES RELATIVAS AO IMPOSTO", "DOCUMENTOS ORIGINÁRIOS", "OBSERVAÇÕES"}));
  EXPECT_NE(t.find(foundation::FormatarCNPJouCPF(c.rem.CNPJCPF)), std::string::npos);
  EXPECT_NE(judge.Decode(1).find("CODE-128:" + Chave(c)), std::string::npos);
}

class TDACTeA4Amostra : public TDACTeTeste, public ::testing::WithParamInterface<const char*> {};

TEST_P(TDACTeA4Amostra, PublishedSamplePrintsWithItsKeyAndIssuer) {
  TCTe& c = cte.Novo();
  LerXmlCTe(c, std::string("akretion+nfelib/nfelib/cte/samples/v4_0/") + GetParam());
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.MediaBoxes().size(), 1u);
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdem(t, {c.ide.mod == 67 ? "DACTE OS" : "DACTE", FormatarChaveAcesso(Chave(c))}));
  EXPECT_NE(t.find(c.emit.xNome.substr(0, 20)), std::string::npos);
  // Without a protocol the CT-e was not sent.
  EXPECT_NE(t.find("NÃO ENVIADO"), std::string::npos);
  EXPECT_NE(judge.Decode(1).find("CODE-128:" + Chave(c) + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Amostras, TDACTeA4Amostra,
                         ::testing::Values("35170799999999999999670000000000261309301440-cte-of.xml",
                                           "35190602427026001207570040000522031000522035-cte-multimodal.xml",
                                           "51160624686092000173570010000000031000000020-cte.XML",
                                           "43120178408960000182570010000000041000000047-cte.xml"));

class TDACTeA4 : public TDACTeTeste {};

TEST_F(TDACTeA4, TwentyFiveNotesRunOntoASecondPageUnderTheHeader) {
  TCTe& c = Ini("rodoviario.ini");
  c.infCTeNorm.infDoc.infNFe.Clear();
  c.infCTeNorm.infDoc.infNF.Clear();
  for (int i = 1; i <= 25; ++i) {
    auto* nf = c.infCTeNorm.infDoc.infNF.New();
    nf->serie = "1";
    nf->nDoc = "9" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "77";
  }
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 2u);
  const std::string p1 = judge.Layout(1), p2 = judge.Layout(2);
  for (int i = 1; i <= 25; ++i) {
    const std::string doc = "1-9" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "77";
    // Rows 1 to 10 (notes 1 to 20) on page 1, the rest on page 2.
    EXPECT_EQ(CountOf(p1, doc), i <= 20 ? 1 : 0) << doc;
    EXPECT_EQ(CountOf(p2, doc), i <= 20 ? 0 : 1) << doc;
  }
  EXPECT_TRUE(NaOrdem(p2, {"DACTE", "02/02", FormatarChaveAcesso(Chave(c)), "DOCUMENTOS ORIGINÁRIOS", "1-92177"}));
  EXPECT_NE(p1.find("01/02"), std::string::npos);
  EXPECT_EQ(judge.Info("Title"), "DACTE - Conhecimento nº 000.000.123");
  EXPECT_EQ(judge.Info("Keywords"), "Número:000.000.123; Data de emissão: 15/01/2024; Destinatário: " + c.dest.xNome +
                                        "; CNPJ: " + c.dest.CNPJCPF);
  // Page 2 is the documents' continuation only.
  EXPECT_EQ(p2.find("OBSERVAÇÕES"), std::string::npos);
  EXPECT_EQ(p2.find("REMETENTE"), std::string::npos);
  EXPECT_NE(judge.Decode(2).find("CODE-128:" + Chave(c)), std::string::npos);
}

TEST_F(TDACTeA4, FsdaWithoutStatusPrintsTheContingencyDataAndItsBarcode) {
  TCTe& c = Ini("rodoviario.ini");
  c.ide.tpEmis = TVozuTipoEmissao::teFSDA;
  c.procCTe.cStat = 0;
  c.procCTe.nProt.clear();
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  const std::string dados = cte.GerarChaveContingencia(c);
  ASSERT_EQ(dados.size(), 36u);
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DADOS DO CT-E", FormatarChaveAcesso(dados)}));
  EXPECT_NE(t.find("DACTE em Contingência - Impresso em decorrência de problemas técnicos."), std::string::npos);
  EXPECT_EQ(t.find("Consulta de autenticidade"), std::string::npos);
  const std::string lido = judge.Decode(1);
  EXPECT_NE(lido.find("CODE-128:" + dados + "\n"), std::string::npos) << lido;
  EXPECT_NE(lido.find("CODE-128:" + Chave(c) + "\n"), std::string::npos) << lido;

  // Once authorised it shows the protocol and no contingency line.
  c.procCTe.cStat = 100;
  c.procCTe.nProt = "135240000099999";
  dacte.ImprimirDACTEPDF(&c);
  const std::string t2 = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t2, {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "135240000099999"}));
  EXPECT_EQ(t2.find("DADOS DO CT-E"), std::string::npos);
  EXPECT_EQ(t2.find("Contingência"), std::string::npos);
}

struct TSituacao {
  TVozuTipoAmbiente Ambiente;
  int CStat;
  const char* NProt;
  bool Cancelada;
  const char* Mensagem;  // empty: none
};

class TDACTeA4Situacao : public TDACTeTeste, public ::testing::WithParamInterface<TSituacao> {};

TEST_P(TDACTeA4Situacao, StatusMessageOverTheObservations) {
  const TSituacao& s = GetParam();
  TCTe& c = Ini("rodoviario.ini");
  c.ide.tpAmb = s.Ambiente;
  c.procCTe.cStat = s.CStat;
  c.procCTe.nProt = s.NProt;
  c.procCTe.xMotivo = "Rejeicao: motivo qualquer";
  dacte.Cancelada = s.Cancelada;
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  const std::string todas[] = {"CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO",
                               "CT-e NÃO ENVIADO, SEM VALOR FISCAL", "CT-e CANCELADO", "CT-e DENEGADO",
                               "Rejeicao: motivo qualquer"};
  for (const std::string& m : todas) {
    const bool esperada = m == s.Mensagem || (std::string(s.Mensagem).rfind(m, 0) == 0 && !m.empty());
    EXPECT_EQ(t.find(m) != std::string::npos, esperada) << m << " / " << s.Mensagem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Situacoes, TDACTeA4Situacao,
    ::testing::Values(
        TSituacao{TVozuTipoAmbiente::taHomologacao, 100, "1", false, "CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO"},
        TSituacao{TVozuTipoAmbiente::taHomologacao, 0, "", false, "CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO"},
        TSituacao{TVozuTipoAmbiente::taProducao, 0, "", false, "CT-e NÃO ENVIADO, SEM VALOR FISCAL"},
        // A protocol number without a status is still not authorised.
        TSituacao{TVozuTipoAmbiente::taProducao, 0, "135", false, "CT-e NÃO ENVIADO, SEM VALOR FISCAL"},
        TSituacao{TVozuTipoAmbiente::taProducao, 101, "135", false, "CT-e CANCELADO"},
        TSituacao{TVozuTipoAmbiente::taProducao, 100, "135", true, "CT-e CANCELADO"},
        TSituacao{TVozuTipoAmbiente::taProducao, 110, "135", false, "CT-e DENEGADO"},
        TSituacao{TVozuTipoAmbiente::taProducao, 204, "135", false, "Rejeicao: motivo qualquer"},
        TSituacao{TVozuTipoAmbiente::taProducao, 100, "135", false, ""}));

TEST_F(TDACTeA4, CustomNameWritesOneDocumentWithEveryCTeOfTheCall) {
  TCTe& a = Ini("rodoviario.ini");
  TCTe& b = Ini("aereo.ini");
  dacte.SetNomeDocumento("lote-do-dia");
  dacte.ImprimirDACTEPDF();
  ASSERT_EQ(dacte.ArquivoPDF(), pasta + "lote-do-dia.pdf");
  EXPECT_EQ(cte.NomesPDF[0], dacte.ArquivoPDF());
  EXPECT_EQ(cte.NomesPDF[1], dacte.ArquivoPDF());
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 2u);
  // Each CT-e numbered from page 1.
  EXPECT_TRUE(NaOrdem(judge.Layout(1), {"01/01", FormatarChaveAcesso(Chave(a))}));
  EXPECT_TRUE(NaOrdem(judge.Layout(2), {"01/01", FormatarChaveAcesso(Chave(b))}));
}

TEST_F(TDACTeA4, StreamNeedsAStreamAndAlwaysGivesTheA4Form) {
  Ini("rodoviario.ini");
  try {
    dacte.ImprimirDACTEPDF(static_cast<std::ostream*>(nullptr));
    FAIL() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_STREQ(e.what(), "AStream precisa estar definido");
  }
  dacte.TamanhoPapel = TvknTamanhoPapel::tpA5;
  std::ostringstream s;
  s << "lixo anterior";
  dacte.ImprimirDACTEPDF(&s);
  ASSERT_EQ(s.str().rfind("%PDF", 0), 0u);
  TPdfJudge judge(s.str());
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 841.9, 1);
}

TEST_F(TDACTeA4, BarReceiptCarriesTheKeyAndTheSummaryLine) {
  TCTe& c = Ini("rodoviario.ini");
  dacte.PosCanhotoLayout = TPosReciboLayout::prlBarra;
  dacte.ExibeResumoCanhoto = true;
  dacte.ImprimirDACTEPDF(&c);
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  const std::string t = judge.Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "DACTE"}));
  EXPECT_TRUE(NaOrdem(t, {"EMIT: " + c.emit.xNome, "TOMADOR:", "VALOR A RECEBER: R$"}));
  // The receipt alone (the top 30 mm of the page at 300 dpi) carries the key.
  judge.Box().Must("pdftoppm -r 300 -png -singlefile -x 0 -y 0 -W 2480 -H 354 doc.pdf recibo");
  EXPECT_EQ(judge.Box().Run("zbarimg -q recibo.png").output, "CODE-128:" + Chave(c) + "\n");
}

TEST_F(TDACTeA4, FooterReceiptPrintsAtTheFootOfThePage) {
  TCTe& c = Ini("rodoviario.ini");
  dacte.PosCanhoto = TPosRecibo::prRodape;
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DACTE", "OBSERVAÇÕES", "DECLARO QUE RECEBI", "CHEGADA DATA/HORA"}));
}

TEST_F(TDACTeA4, PrintingSendsOneJobToTheNamedQueue) {
  struct TSpooler : devices::ISpooler {
    std::vector<std::pair<std::string, std::string>> Jobs;
    bool Disponivel() override { return true; }
    std::vector<std::string> Impressoras() override { return {"Impressora", "Outra"}; }
    int ImpressoraPadrao() override { return 1; }
    size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
    int ImprimirDocumento(const std::string& AImp, const std::string&, const std::string& ADados, const std::string&,
                          const TOpcoes&) override {
      Jobs.emplace_back(AImp, ADados);
      return static_cast<int>(Jobs.size());
    }
  };
  auto spooler = std::make_shared<TSpooler>();
  dacte.Spooler = spooler;
  dacte.SetImpressora("Impressora");
  TCTe& a = Ini("rodoviario.ini");
  TCTe& b = Ini("aquaviario.ini");
  dacte.ImprimirDACTE();
  ASSERT_EQ(spooler->Jobs.size(), 1u);
  EXPECT_EQ(spooler->Jobs[0].first, "Impressora");
  TPdfJudge judge(spooler->Jobs[0].second);
  ASSERT_EQ(judge.MediaBoxes().size(), 2u);
  EXPECT_NE(judge.Layout(1).find(FormatarChaveAcesso(Chave(a))), std::string::npos);
  EXPECT_NE(judge.Layout(2).find(FormatarChaveAcesso(Chave(b))), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::forms::testes

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::TPdfJudge;
using namespace vkteConversaoCTe;

TEST_F(TDACTeA4, DocumentKindsPrintTheirTypeTextsInTurn) {
  TCTe& c = Ini("rodoviario.ini");
  auto& d = c.infCTeNorm.infDoc;
  d.infNFe.Clear();
  const std::string nfce = "35240111222333000181650010000004561123456780";
  const auto outro = [&](TvkteTipoDocumento t, const std::string& desc, const std::string& n) {
    auto* o = d.infOutros.New();
    o->tpDoc = t;
    o->descOutros = desc;
    o->nDoc = n;
  };
  outro(TvkteTipoDocumento::tdDeclaracao, "", "D-1");
  outro(TvkteTipoDocumento::tdNFCe, " " + nfce + " ", "");
  outro(TvkteTipoDocumento::tdNFCe, nfce, "");
  outro(TvkteTipoDocumento::tdOutros, "  RECIBO DE ENTREGA COM DESCRICAO LONGA DEMAIS  ", "77");
  auto& emi = *c.infCTeNorm.docAnt.emiDocAnt.New();
  emi.CNPJCPF = "12345678000195";
  auto& id = *emi.idDocAnt.New();
  auto* bl = id.idDocAntPap.New();
  bl->tpDoc = TvkteTipoDocumentoAnterior::daBL;
  bl->serie = "5";
  bl->nDoc = "600";
  auto* ctrc = id.idDocAntPap.New();
  ctrc->tpDoc = TvkteTipoDocumentoAnterior::daCTRC;
  ctrc->serie = "6";
  ctrc->nDoc = "700";
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  // Rows of two: declaration | NFC-e (right: upper case), NFC-e (left) |
  // others, the bill of lading without type | CTRC.
  EXPECT_TRUE(NaOrdem(t, {"DECLAR", "N. Doc.: D-1", "NFC-E 000000456", FormatarChaveAcesso(nfce)}));
  EXPECT_TRUE(NaOrdem(t, {"NFC-e 000000456", "Outros", "RECIBO DE ENTREGA COM DES Doc.: 77"}));
  // The bill of lading has no type, so its half row prints nothing, while
  // it still takes its turn: the CTRC goes to the right.
  EXPECT_EQ(t.find("5-600"), std::string::npos);
  EXPECT_TRUE(NaOrdem(t, {"Outros", "CTRC", "12.345.678/0001-95 6-700"}));
  // With other documents the series titles are empty.
  EXPECT_EQ(t.find("SÉRIE/NRO. DOCUMENTO"), std::string::npos);
}

TEST_F(TDACTeA4, StandardReceiptShowsTheSummaryOnItsOwnLine) {
  TCTe& c = Ini("rodoviario.ini");
  dacte.ExibeResumoCanhoto = true;
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DECLARO QUE RECEBI", "SAÍDA DATA/HORA", "EMIT: " + c.emit.xNome, "EMISSÃO: 15/01/2024",
                          "TOMADOR: " + c.rem.xNome, "VALOR A RECEBER: R$ 150,00", "DACTE"}));
}

}  // namespace
}  // namespace vero::documents::forms::testes

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::CountOf;
using pdf::testing::TPdfJudge;
using namespace vkteConversaoCTe;

TEST_F(TDACTeA4, CTeOSPrintsRouteTakerAndFederalTaxes) {
  TCTe& c = Ini("cteos.ini");
  c.ide.infPercurso.Clear();
  c.ide.infPercurso.New()->UFPer = "MG";
  c.ide.infPercurso.New()->UFPer = "GO";
  c.imp.infTribFed.vPIS = rtl::Currency::FromDouble(1.65);
  c.imp.infTribFed.vCSLL = rtl::Currency::FromDouble(1234.5);
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DACTE OS", "Documento Auxiliar do Conhecimento de Transporte Eletrônico para Outros Serviços",
                          "PERCURSO DO VEÍCULO", "MG - GO", "TOMADOR DO SERVIÇO", c.toma.xNome,
                          "INFORMAÇÕES DA PRESTAÇÃO DO SERVIÇO", "VALOR DO PIS", "1,65", "1.234,50"}));
  EXPECT_EQ(t.find("REMETENTE"), std::string::npos);
  EXPECT_EQ(t.find("DOCUMENTOS ORIGINÁRIOS"), std::string::npos);
}

TEST_F(TDACTeA4, Layout200FullLoadPrintsVehiclesTollVouchersDriverAndSeals) {
  TCTe& c = Ini("rodoviario.ini");
  c.infCte.versao = 2.0;
  auto& rodo = c.infCTeNorm.rodo;
  rodo.lota = TvkteLotacao::ltSim;
  rodo.veic.Clear();
  auto* tracao = rodo.veic.New();
  tracao->placa = "ABC1234";
  tracao->UF = "SP";
  tracao->tpVeic = TvkteTipoVeiculo::tvTracao;
  auto* reboque = rodo.veic.New();
  reboque->placa = "XYZ9876";
  reboque->UF = "PR";
  reboque->tpVeic = TvkteTipoVeiculo::tvReboque;
  auto* vale = rodo.valePed.New();
  vale->CNPJForn = "11222333000181";
  vale->nCompra = "778899";
  vale->CNPJPg = "12345678000195";
  rodo.moto.Clear();
  auto* m = rodo.moto.New();
  m->xNome = "JOSE MOTORISTA";
  m->CPF = "12345678909";
  rodo.lacRodo.Clear();
  rodo.lacRodo.New()->nLacre = "L1";
  rodo.lacRodo.New()->nLacre = "L2";
  // Fourteen components: the first twelve print, four a column.
  c.vPrest.Comp.Clear();
  for (int i = 1; i <= 14; ++i) {
    auto* k = c.vPrest.Comp.New();
    k->xNome = "COMP" + std::to_string(i) + "X";
    k->vComp = rtl::Currency::FromDouble(i);
  }
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - LOTAÇÃO", "SIM", "IDENTIFICAÇÃO DO CONJ. TRANSPORTADOR",
                          "Tração", "ABC1234", "SP", "11.222.333/0001-81", "778899", "12.345.678/0001-95", "Reboque",
                          "XYZ9876", "PR", "JOSE MOTORISTA", "123.456.789-09", "L1/L2/"}));
  for (int i = 1; i <= 14; ++i)
    EXPECT_EQ(CountOf(t, "COMP" + std::to_string(i) + "X"), i <= 12 ? 1 : 0) << i;
  EXPECT_TRUE(NaOrdem(t, {"COMP1X", "COMP2X", "COMP3X", "COMP4X", "COMP5X", "COMP6X"}));
}

}  // namespace
}  // namespace vero::documents::forms::testes
