#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "documents/tests/nfe_danfe/DANFeDeTeste.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe::testing {
namespace {

namespace fs = std::filesystem;
using pdf::testing::kMmPerPt;
using pdf::testing::TPdfJudge;
using testes::Valor;

const std::string& kChave = kChaveNFCe;
const std::string kURL =
    "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35250311222333000181650010000012341123456780|2|2|1|"
    "ABCDEF0123";

// An authorised NFC-e of one item paid in cash.
void NotaAutorizada(TNFe& n) { NFCeAutorizada(n, kURL); }

class TDANFCeFortes : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-danfce-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    danfce.SetPathPDF(pasta);
    danfce.SetMostraPreview(false);
    danfce.FormularioContinuo = true;
    danfce.SetVozuNFe(&nfe);
  }
  void TearDown() override {
    danfce.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
    fs::remove_all(pasta);
  }
  std::string PDF(const TNFe& n) { return PdfDe(danfce, n); }
  std::string pasta;
  TVozuNFe nfe;
  TVozuNFeDANFCeFortes danfce;
};

struct TCaso {
  const char* nome;
  void (*montar)(TNFe&);
  std::vector<std::string> presentes, ausentes;
};

const TCaso kCasos[] = {
    {"VendaNormal", [](TNFe&) {},
     {"DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA", "QTD. TOTAL DE ITENS", "001", "VALOR TOTAL R$",
      "100,00", "FORMA DE PAGAMENTO", "Valor Pago", "Dinheiro", "CONSUMIDOR NÃO IDENTIFICADO",
      "NFC-e nº 000001234 Série 001 10/03/2025 14:30:00", "Protocolo de Autorização: 135250000000001",
      "Data de Autorização 10/03/2025 14:30:05", "3525 0311 2223 3300 0181", "Consulte pela Chave de Acesso em",
      "PRODUTO P001", "CNPJ: 11.222.333/0001-81 EMPRESA DE TESTE LTDA", "Tributos Totais Incidentes",
      "PEDIDO 778", "Cód", "Descrição", "Vl Total"},
     {"Descontos R$", "VALOR A PAGAR R$", "Troco R$", "HOMOLOGAÇÃO", "CONTINGÊNCIA", " Via "}},
    {"DescontoEVariosPagamentosComTroco",
     [](TNFe& n) {
       n.det[0]->prod.vDesc = Valor(10);
       n.total.ICMSTot.vDesc = Valor(10);
       n.total.ICMSTot.vNF = Valor(90);
       n.pag[0]->vPag = Valor(50);
       auto* p = n.pag.New();
       p->tPag = TvknFormaPagamento::fpCartaoCredito;
       p->vPag = Valor(50);
       n.pag.vTroco = Valor(10);
     },
     {"Desconto", "-10,00", "Valor Líquido", "90,00", "Descontos R$", "VALOR A PAGAR R$", "Troco R$", "10,00",
      "Cartão de Crédito"},
     {}},
    {"ContingenciaSemProtocolo",
     [](TNFe& n) {
       n.ide.tpEmis = TVozuTipoEmissao::teOffLine;
       n.procNFe.nProt.clear();
       n.procNFe.cStat = 0;
     },
     {"EMITIDA EM CONTINGÊNCIA", "Pendente de Autorização", "Empresa", "3525 0311 2223"},
     {"Protocolo de Autorização", "NÃO ENVIADA"}},
    {"Homologacao", [](TNFe& n) { n.ide.tpAmb = TVozuTipoAmbiente::taHomologacao; },
     {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO", "SEM VALOR FISCAL"},
     {"CONTINGÊNCIA"}},
    {"NaoEnviada",
     [](TNFe& n) {
       n.procNFe.nProt.clear();
       n.procNFe.cStat = 0;
     },
     {"NFC-E NÃO ENVIADA PARA SEFAZ", "Empresa"},
     {"3525 0311 2223", "Protocolo de Autorização"}},
    {"ConsumidorCPF",
     [](TNFe& n) {
       n.dest.CNPJCPF = "12345678909";
       n.dest.xNome = "FULANO DE TAL";
       n.dest.enderDest.xLgr = "RUA B";
       n.dest.enderDest.nro = "5";
     },
     {"CONSUMIDOR CPF: 123.456.789-09", "FULANO DE TAL", "RUA B 5"},
     {"NÃO IDENTIFICADO"}},
    {"ConsumidorCNPJ", [](TNFe& n) { n.dest.CNPJCPF = "06157250000116"; },
     {"CONSUMIDOR CNPJ: 06.157.250/0001-16"},
     {"NÃO IDENTIFICADO"}},
    {"ConsumidorEstrangeiroVenceCPF",
     [](TNFe& n) {
       n.dest.CNPJCPF = "12345678909";
       n.dest.idEstrangeiro = "X99";
     },
     {"CONSUMIDOR Id. Estrangeiro: X99"},
     {"CPF:"}},
};

class TDANFCeVenda : public TDANFCeFortes, public ::testing::WithParamInterface<TCaso> {};

TEST_P(TDANFCeVenda, RollReceiptJudgedByQpdfPdftotextAndZbarimg) {
  TNFe n;
  NotaAutorizada(n);
  GetParam().montar(n);
  TPdfJudge judge(PDF(n));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR((caixas[0].x1 - caixas[0].x0) * kMmPerPt, 80, 0.1);
  EXPECT_GT((caixas[0].y1 - caixas[0].y0) * kMmPerPt, 100);
  const std::string texto = judge.Layout(1);
  for (const std::string& s : GetParam().presentes) EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
  for (const std::string& s : GetParam().ausentes) EXPECT_EQ(texto.find(s), std::string::npos) << s;
  EXPECT_EQ(judge.Decode(1), "QR-Code:" + kURL + "\n");
}

INSTANTIATE_TEST_SUITE_P(Notas, TDANFCeVenda, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TDANFCeFortes, BlocksFollowTheReceiptOrder) {
  TNFe n;
  NotaAutorizada(n);
  const std::string texto = TPdfJudge(PDF(n)).Layout(1);
  std::size_t anterior = 0;
  for (const std::string s : {"TESTE", "DOCUMENTO AUXILIAR", "PRODUTO P001", "QTD. TOTAL DE ITENS",
                              "FORMA DE PAGAMENTO", "Consulte pela Chave", "CONSUMIDOR", "NFC-e nº",
                              "Tributos Totais", "VeroRevaruz"}) {
    const std::size_t p = texto.find(s, anterior);
    ASSERT_NE(p, std::string::npos) << s;
    anterior = p;
  }
}

TEST_F(TDANFCeFortes, QrCodeCarriesTheAddressWithoutByteOrderMark) {
  TNFe n;
  NotaAutorizada(n);
  n.infNFeSupl.qrCode = "\xEF\xBB\xBF" + kURL + " ";
  danfce.ImprimeQRCodeLateral = true;
  TPdfJudge judge(PDF(n));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Decode(1), "QR-Code:" + kURL + "\n");
  EXPECT_NE(judge.Layout(1).find("CONSUMIDOR NÃO IDENTIFICADO"), std::string::npos);
}

TEST_F(TDANFCeFortes, SummaryAndItemsOffLeaveTheItemsOut) {
  TNFe n;
  NotaAutorizada(n);
  for (int modo = 0; modo < 2; ++modo) {
    std::stringstream s;
    danfce.ImprimeItens = modo == 1 ? false : true;
    if (modo == 0)
      danfce.ImprimirDANFEResumidoPDF(s, &n);
    else
      danfce.ImprimirDANFEPDF(s, &n);
    const std::string texto = TPdfJudge(s.str()).Layout(1);
    EXPECT_EQ(texto.find("PRODUTO P001"), std::string::npos) << modo;
    EXPECT_NE(texto.find("VALOR TOTAL R$"), std::string::npos) << modo;
  }
}

TEST_F(TDANFCeFortes, CancellationReceipt) {
  TNFe n;
  NotaAutorizada(n);
  n.dest.idEstrangeiro = "A1234567";
  n.dest.xNome = "FOREIGN BUYER";
  n.emit.IM = "998877";
  danfce.Cancelada = true;
  std::stringstream s;
  danfce.ImprimirEVENTOPDF(s, &n);
  TPdfJudge judge(s.str());
  ASSERT_TRUE(judge.Check());
  const std::string texto = judge.Layout(1);
  for (const std::string t :
       {"DANFE NFC-e - Documento Auxiliar", "DOCUMENTO CANCELADO", "CNPJ:11222333000181 IE:110042490114 IM:998877",
        "CONSUMIDOR ID Estrangeiro: A1234567 FOREIGN BUYER", "Número 000001234 - Série 001",
        "Emissão 10/03/2025 14:30:00 - Via Estabelecimento", "CHAVE DE ACESSO", "3525 0311 2223 3300 0181",
        "NFC-e CANCELADA", "AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", "PEDIDO 778",
        "Protocolo de Autorização: 135250000000001 10/03/2025 14:30:05", "Consulta via leitor de QR Code"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
  for (const std::string t : {"VALOR TOTAL", "FORMA DE PAGAMENTO", "PRODUTO P001"})
    EXPECT_EQ(texto.find(t), std::string::npos) << t;
  EXPECT_EQ(judge.Decode(1), "QR-Code:" + kURL + "\n");
}

TEST_F(TDANFCeFortes, CancellationOfANoteNeverSentInContingency) {
  TNFe n;
  NotaAutorizada(n);
  n.ide.tpEmis = TVozuTipoEmissao::teOffLine;
  n.procNFe.cStat = 0;
  n.infAdic.infCpl.clear();
  std::stringstream s;
  danfce.ImprimirEVENTOPDF(s, &n);
  const std::string texto = TPdfJudge(s.str()).Layout(1);
  EXPECT_NE(texto.find("NFC-E NÃO ENVIADA PARA SEFAZ"), std::string::npos);
  EXPECT_NE(texto.find("EMITIDA EM CONTINGÊNCIA"), std::string::npos);
  EXPECT_EQ(texto.find("AREA DE MENSAGEM"), std::string::npos);
  EXPECT_EQ(texto.find("NFC-e CANCELADA"), std::string::npos);
}

TEST_F(TDANFCeFortes, FileNamesAndTheLastFileKept) {
  TNFe n;
  NotaAutorizada(n);
  danfce.ImprimirEVENTOPDF(&n);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + kChave + "-nfe.pdf");
  EXPECT_EQ(danfce.TituloDoTrabalho(n, true), kChave + "-cancelado-nfe.xml");
  danfce.SetNomeDocumento("cupom.pdf");
  danfce.ImprimirDANFEPDF(&n);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + "cupom.pdf");
  EXPECT_TRUE(TPdfJudge(Ler(pasta + "cupom.pdf")).Check());
}

TEST_F(TDANFCeFortes, EveryLoadedNoteGetsItsOwnValidPdf) {
  for (int i = 0; i < 2; ++i) {
    TNFe& n = nfe.NotasFiscais().Add().NFe();
    NotaAutorizada(n);
    n.infNFe.Id = "NFe" + kChave.substr(0, 43) + std::to_string(i);
  }
  danfce.ImprimirDANFEPDF();
  EXPECT_EQ(danfce.IndiceImpressao, 0);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + kChave.substr(0, 43) + "1-nfe.pdf");
  for (int i = 0; i < 2; ++i) {
    TPdfJudge judge(Ler(pasta + kChave.substr(0, 43) + std::to_string(i) + "-nfe.pdf"));
    EXPECT_TRUE(judge.Check()) << i;
    EXPECT_EQ(judge.MediaBoxes().size(), 1u);
  }
}

TEST_F(TDANFCeFortes, ACustomNameGivesEveryLoadedNoteAFileOfItsOwn) {
  for (int i = 0; i < 2; ++i) {
    TNFe& n = nfe.NotasFiscais().Add().NFe();
    NotaAutorizada(n);
    n.infNFe.Id = "NFe" + kChave.substr(0, 43) + std::to_string(i);
    n.ide.nNF = 700 + i;
  }
  danfce.SetNomeDocumento("cupom.pdf");
  danfce.ImprimirDANFEPDF();
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + "cupom-2.pdf");
  for (const auto& [arquivo, numero] : {std::pair{"cupom.pdf", "000000700"}, std::pair{"cupom-2.pdf", "000000701"}}) {
    TPdfJudge judge(Ler(pasta + arquivo));
    ASSERT_TRUE(judge.Check()) << arquivo;
    EXPECT_NE(judge.Layout(1).find("NFC-e nº " + std::string(numero)), std::string::npos) << arquivo;
  }
}

TEST_F(TDANFCeFortes, FailuresOfThePrinter) {
  TVozuNFeDANFCeFortes solto;
  std::ostream semBuffer(nullptr);
  std::stringstream destino;
  const TFalha falhas[] = {
      {"SemComponente", [&] { solto.ImprimirDANFEPDF(); }, "Componente VozuNFe não atribuído"},
      {"SemComponenteStream", [&] { solto.ImprimirEVENTOPDF(destino); },
       "Componente VozuNFe não atribuído"},
      {"StreamSemBufferSemComponente", [&] { solto.ImprimirDANFEPDF(semBuffer); },
       "Componente VozuNFe não atribuído"},
  };
  ConferirFalhas(falhas);
  // The voiding entry points keep the base's failure.
  EXPECT_THROW(solto.ImprimirINUTILIZACAOPDF(), rtl::Exception);
}

// A stream without a buffer (the nil stream) takes no PDF: each stream entry
// point writes the file its file entry point names instead.
TEST_F(TDANFCeFortes, StreamWithoutBufferWritesThePdfFile) {
  TNFe& n = nfe.NotasFiscais().Add().NFe();
  NotaAutorizada(n);
  std::ostream semBuffer(nullptr);
  const std::pair<const char*, std::function<void()>> entradas[] = {
      {"DANFE", [&] { danfce.ImprimirDANFEPDF(semBuffer, &n); }},
      {"resumido", [&] { danfce.ImprimirDANFEResumidoPDF(semBuffer, &n); }},
      {"evento", [&] { danfce.ImprimirEVENTOPDF(semBuffer, &n); }},
  };
  const std::string arquivo = pasta + kChave + "-nfe.pdf";
  for (const auto& [nome, chamar] : entradas) {
    SCOPED_TRACE(nome);
    fs::remove(arquivo);
    chamar();
    EXPECT_EQ(danfce.ArquivoPDF(), arquivo);
    EXPECT_TRUE(TPdfJudge(Ler(arquivo)).Check());
  }
}

TEST(TDANFCeFortesLargura, PaperWidthFromRollPixels) {
  const std::pair<int, int> casos[] = {{302, 80}, {280, 74}, {219, 58}, {0, 0}};
  for (const auto& [px, mm] : casos) EXPECT_EQ(TVozuNFeDANFCeFortes::LarguraPapelMm(px), mm) << px;
}

struct TAmostra {
  const char* arquivo;
};

class TDANFCeAmostras : public TDANFCeFortes, public ::testing::WithParamInterface<TAmostra> {};

TEST_P(TDANFCeAmostras, PublishedNfceSamplesPrintOnTheRoll) {
  const std::string arquivo =
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/" + GetParam().arquivo;
  ASSERT_TRUE(nfe.NotasFiscais().LoadFromFile(arquivo));
  const TNFe& n = nfe.NotasFiscais().Items(0).NFe();
  danfce.ImprimirDANFEPDF();
  const std::string chave = n.infNFe.Id.substr(3);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + chave + "-nfe.pdf");
  TPdfJudge judge(Ler(danfce.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 1u);
  const std::string texto = judge.Layout(1);
  EXPECT_NE(texto.find("CNPJ: " + foundation::FormatarCNPJ(n.emit.CNPJCPF)), std::string::npos) << texto;
  EXPECT_NE(texto.find("QTD. TOTAL DE ITENS"), std::string::npos);
  std::string qr = n.infNFeSupl.qrCode;
  while (!qr.empty() && (qr.back() == ' ' || qr.back() == '\n')) qr.pop_back();
  if (!qr.empty()) {
    while (qr.front() == ' ' || qr.front() == '\n') qr.erase(0, 1);
    EXPECT_EQ(judge.Decode(1), "QR-Code:" + qr + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Amostras, TDANFCeAmostras,
                         ::testing::Values(TAmostra{"nfce.xml"}, TAmostra{"nfce_com_qrcode.xml"}),
                         [](const auto& info) {
                           std::string s = info.param.arquivo;
                           for (char& c : s)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
