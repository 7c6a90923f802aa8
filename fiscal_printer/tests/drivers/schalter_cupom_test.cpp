// Receipts, non-fiscal and linked receipts, reports and readings through
// the fiscal-printer component with the Schalter model, judged by the
// simulated printer's own state and by the command bytes it received.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/tests/drivers/SchalterFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;
using sim::TFalhaSchalter;

template <class F>
auto Estado(SchalterFixture& f, F&& g) {
  return f.sim->ComEstado(std::forward<F>(g));
}

std::string Op(const std::string& o = "") {
  std::string r = o.substr(0, 8);
  r.resize(8, ' ');
  return r;
}

bool Tem(const std::vector<std::string>& v, const std::string& c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// Comma decimals, as the printer's own locale writes them.
struct VirgulaDecimal {
  char antes = vero::rtl::DefaultFormatSettings().DecimalSeparator;
  VirgulaDecimal() { vero::rtl::DefaultFormatSettings().DecimalSeparator = ','; }
  ~VirgulaDecimal() { vero::rtl::DefaultFormatSettings().DecimalSeparator = antes; }
};

TEST(SchalterCupom, SaleWithDocumentDiscountCancelAndChange) {
  VirgulaDecimal virgula;
  SchalterFixture f;
  f.ecf.Ativar();
  f.Driver().Operador = "Ana";
  f.Novos();
  f.ecf.AbreCupom("12345678909");
  // A document alone went with the opening: nothing is left to print at the close.
  EXPECT_TRUE(f.ecf.ECF().Consumidor().Enviado);
  f.ecf.VendeItem("789", "Arroz", "18", 1.5, 2.999, 0, "KG");
  f.ecf.VendeItem("790", "Feijao", "12", 2, 5.00, 10);  // 10 %: 1.00
  f.ecf.VendeItem("791", "Errado", "18", 1, 3.00);
  EXPECT_EQ(f.ecf.NumUltimoItem(), 3);
  f.ecf.CancelaItemVendido(3);
  f.ecf.SubtotalizaCupom(-0.50);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  f.ecf.EfetuaPagamento("00", 20.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 20.00);
  f.ecf.FechaCupom("Volte sempre");

  const auto c = f.Novos();
  EXPECT_EQ(c.at(0), "\x01\x92");
  EXPECT_EQ(c.at(1), "\x05  " + std::string(18, ' ') + "12345678909");
  const std::string item1 = "\xD0" + std::string(4, ' ') + "789          " + " " + "Arroz" + std::string(57, ' ') +
                            "00001,5" + "x" + "KG" + std::string(9, ' ') + "3" + "000002999" + "00";
  EXPECT_TRUE(Tem(c, item1));
  EXPECT_TRUE(Tem(c, std::string("\xD3\x03\x20\x00", 4) + std::string(65, ' ') + "000000100"));
  EXPECT_TRUE(Tem(c, "\xD4" "0003" + std::string(30, ' ')));
  EXPECT_TRUE(Tem(c, "\xD1 "));
  EXPECT_TRUE(Tem(c, std::string("\xD9\x00\x00", 3) + "Desconto:" + std::string(16, ' ') + "0000000050"));
  EXPECT_TRUE(Tem(c, std::string("\xD5\x00\x00\x00", 4) + std::string(10, ' ') + "00" + "0000002000"));
  EXPECT_TRUE(Tem(c, "nVolte sempre" + std::string(36, ' ')));
  EXPECT_TRUE(Tem(c, "\x06  " + Op("Ana")));
  EXPECT_EQ(c.back(), "\xEC" "107");  // the lines between receipts

  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    // 1.5 x 2.999 = 4.50 (rounded), 10.00 - 1.00, less 0.50 on the subtotal.
    EXPECT_EQ(e.Dia.Troco, 2000 - (450 + 900 - 50));
    EXPECT_EQ(e.Dia.Cancelamentos, 300);
    EXPECT_EQ(e.Formas[0].Total, 2000);
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), 3.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 1.50);
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 17.50);
  EXPECT_EQ(f.ecf.NumCupom(), "000001");
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);

  // The receipt just closed is cancelled with C7.
  f.Novos();
  f.ecf.CancelaCupom();
  EXPECT_TRUE(Tem(f.Novos(), "\xC7  " + Op("Ana")));
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Formas[0].Total, 0);
    return 0;
  });
}

TEST(SchalterCupom, RefusalsBeforeAnythingIsSent) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Novos();
  struct Caso {
    double qtd, valor;
    const char* da;
    std::string msg;
  } casos[] = {
      {99999.5, 0, "D", "Quantidade deve ser inferior a 99999."},
      {1, 1.00, "A", "ECF Schalter não permite Acréscimo por Item"},
  };
  for (const auto& k : casos) {
    try {
      f.ecf.VendeItem("1", "X", "18", k.qtd, 1.00, k.valor, "UN", "$", k.da);
      ADD_FAILURE() << k.msg;
    } catch (const EVozuECFCMDInvalido& e) {
      EXPECT_EQ(e.what(), k.msg);
    }
  }
  // A price beyond its nine digits does not fit its field.
  EXPECT_THROW(f.ecf.VendeItem("1", "X", "18", 1, 12345678.9, 0, "UN"), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
  // Quantity 99999 and a surcharge of 0 are sold.
  f.ecf.VendeItem("1", "X", "18", 99999, 0.01, 0, "UN", "$", "A");
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.NumUltimoItem(); }), 1);
}

TEST(SchalterCupom, OldFirmwareItemPaymentAndHeader) {
  SchalterFixture f("2.10");
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom("12345678909");
  f.ecf.VendeItem("42", "Sabao", "18", 2, 1234.5, 0, "UN");
  f.ecf.SubtotalizaCupom(0);
  f.ecf.EfetuaPagamento("00", 2469.00, "obs que nao sai");
  f.ecf.FechaCupom();
  const auto c = f.Novos();
  // Old firmware above 2.04 prints the header itself and sends no document.
  EXPECT_EQ(c.at(1), "nItem  Codigo      Descricao" + std::string(21, ' '));
  EXPECT_EQ(c.at(2), "n                    Qtd            Preco" + std::string(8, ' '));
  EXPECT_EQ(c.at(3), "\xD6" "42        " "Sabao" + std::string(43, ' ') + "     2,00" + "  1.234,50" + "0000246900" + "00");
  EXPECT_TRUE(Tem(c, std::string("\xD5\x00\x00\x00", 4) + std::string(12, ' ') + "0000246900"));
  for (const auto& k : c) EXPECT_EQ(k.find("obs"), std::string::npos);
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.Formas[0].Total; }), 246900);
  // Only cash on this firmware.
  f.ecf.CarregaFormasPagamento();
  ASSERT_EQ(f.ecf.ECF().FormasPagamento().Count(), 1);
  EXPECT_EQ(f.ecf.ECF().FormasPagamento()[0]->Descricao, "Dinheiro");
}

TEST(SchalterCupom, CancelWhilePayingCompletesThePaymentFirst) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Pao", "18", 2, 5.00);
  f.ecf.SubtotalizaCupom(0);
  f.ecf.EfetuaPagamento("01", 4.00);
  f.Novos();
  f.ecf.CancelaCupom();
  const auto c = f.Novos();
  const std::string obs = "CUPOM SERA CANCELADO";
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(c[0], std::string("\xD5\x00\x01\x00", 4) + std::string(10, ' ') + "00" + "0000000600");
  EXPECT_EQ(c[1], "n" + obs + std::string(48 - obs.size(), ' '));
  EXPECT_EQ(c[2], "\x06  " + Op());
  EXPECT_EQ(c[3], "\xC7  " + Op());
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Formas[0].Total, 0);
    EXPECT_EQ(e.Formas[1].Total, 0);
    return 0;
  });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
}

TEST(SchalterCupom, CancelDuringSaleUsesTheSaleCancel) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Pao", "18", 1, 1.00);
  f.Novos();
  f.ecf.CancelaCupom();
  EXPECT_EQ(f.Novos().at(0), "\x07  " + Op() + "    ");
  EXPECT_FALSE(Estado(f, [](TEstadoFiscal& e) { return e.CupomAberto(); }));
}

TEST(SchalterCupom, DocumentRecoveryEndsAtTheTimeOut) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.SetTimeOut(2);
  f.Novos();
  // The printer goes away with the consumer's document and never answers again.
  f.sim->SilenciaDesde(0x05);
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(f.ecf.AbreCupom("12345678909"), EVozuECFTimeOut);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(30));
  EXPECT_EQ(f.ecf.ECF().TimeOut(), 2);  // restored
}

TEST(SchalterNaoFiscal, ReceiptWithDocumentAndPayment) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreNaoFiscal("11222333000181");
  f.ecf.RegistraItemNaoFiscal("00", 12.34, "Conta de luz");
  f.ecf.EfetuaPagamentoNaoFiscal("00", 12.34);
  f.ecf.FechaNaoFiscal();
  const auto c = f.Novos();
  EXPECT_EQ(c.at(0), "\x01\x92");
  EXPECT_EQ(c.at(1), "\xDD ");
  EXPECT_EQ(c.at(2), "\x05  11222333000181" + std::string(4 + 11, ' '));
  EXPECT_EQ(c.at(3), "\xD6" "Conta de luz" + std::string(66, ' ') + "000001234" + "00");
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.CNFs[0].Total, 1234);
    EXPECT_EQ(e.GNF, 1);
    return 0;
  });
}

TEST(SchalterRelatorios, ManagementReportLinesAndClose) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Driver().Operador = "Jo";
  f.Novos();
  f.ecf.AbreRelatorioGerencial(3);
  f.ecf.LinhaRelatorioGerencial("linha um\nlinha dois");
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRelatorio);
  f.ecf.FechaRelatorio();
  const auto c = f.Novos();
  EXPECT_EQ(c.at(0), "\x10" + Op("Jo"));
  EXPECT_TRUE(Tem(c, "nlinha um" + std::string(40, ' ')));
  EXPECT_TRUE(Tem(c, "nlinha dois" + std::string(38, ' ')));
  EXPECT_TRUE(Tem(c, "\x06  " + Op("Jo")));
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_FALSE(e.RelatorioAberto());
    EXPECT_EQ(e.GRG, 1);
    const auto& im = e.Impresso;
    EXPECT_NE(std::find(im.begin(), im.end(), "linha dois" + std::string(38, ' ')), im.end());
    return 0;
  });
  // Closing with nothing open sends only the status request.
  f.ecf.FechaRelatorio();
  EXPECT_TRUE(f.Novos().empty());
}

TEST(SchalterRelatorios, LinkedReceiptAfterCardPayment) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Driver().ConfirmaVinculoSemJanela = true;
  std::string desc = "CARTAO";
  f.ecf.ProgramaFormaPagamento(desc, true);
  EXPECT_EQ(desc, "CARTAO" + std::string(14, ' '));
  // Two methods were there (00, 01): the new one is 02, and its linked type follows.
  f.ecf.CarregaFormasPagamento();
  f.ecf.CarregaComprovantesNaoFiscais();
  auto* cnf = f.ecf.ECF().AchaCNFFormaPagamento("02");
  ASSERT_NE(cnf, nullptr);
  EXPECT_TRUE(cnf->PermiteVinculado);
  EXPECT_EQ(cnf->Descricao, "CARTAO");

  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Pao", "18", 1, 9.99);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("02", 9.99);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.AbreCupomVinculado("1", "02", 9.99);
  f.ecf.LinhaCupomVinculado("Via do cliente");
  f.ecf.FechaRelatorio();
  const auto c = f.Novos();
  EXPECT_EQ(c.at(0), "\x01\x92");
  EXPECT_EQ(c.at(1), "\xDE" "000001" + cnf->Indice + "000000999");
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.CDC; }), 1);

  // A method without a linked type, and one that does not exist.
  EXPECT_THROW(f.ecf.AbreCupomVinculado("1", "00", 1.00), EVozuECFErro);
  try {
    f.ecf.AbreCupomVinculado("1", "09", 1.00);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Forma de Pagamento: 09 não foi cadastrada.");
  }
}

TEST(SchalterLeituras, XAndZWithTheDataOfTheDay) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Pao", "18", 3, 2.50);
  f.ecf.VendeItem("2", "Leite", "F", 1, 4.00);
  f.ecf.SubtotalizaCupom(0.30);
  f.ecf.EfetuaPagamento("00", 20.00);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.LeituraX();
  EXPECT_EQ(f.Novos().at(0), "\x14" + Op());

  vero::rtl::TStringList linhas;
  f.ecf.LeituraXSerial(linhas);
  ASSERT_EQ(linhas.Count(), 1);
  EXPECT_EQ(linhas.Strings(0).size(), 748u);

  // The Z data, gathered before the reduction, against the printer's own totals.
  const std::string rz = f.ecf.DadosReducaoZ();
  const auto [bruta, st, gt] = Estado(f, [](TEstadoFiscal& e) { return std::tuple(e.Dia.VendaBruta, e.Dia.F, e.GT); });
  EXPECT_EQ(bruta, 750 + 400 + 30);
  EXPECT_EQ(st, 400 + 10);  // the surcharge spread by share
  EXPECT_NE(rz.find("VendaBruta = 11,80"), std::string::npos) << rz;
  EXPECT_NE(rz.find("GrandeTotal = 11,80"), std::string::npos) << rz;
  EXPECT_NE(rz.find("TotalAcrescimos = 0,30"), std::string::npos) << rz;
  EXPECT_EQ(gt, 1180);

  f.ecf.ReducaoZ();
  const auto c = f.Novos();
  EXPECT_EQ(c.at(0), "\x13" + Op());
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.CRZ; }), 1);
  EXPECT_EQ(f.ecf.NumCRZ(), "0001");
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 0);  // a new day: the cache was emptied
}

TEST(SchalterLeituras, FiscalMemoryByReductionsAndDates) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Novos();
  vero::rtl::TStringList linhas;
  f.ecf.LeituraMemoriaFiscalSerial(10, 25, linhas);
  EXPECT_EQ(linhas.Strings(1), "CRZ 0010 A 0025");
  EXPECT_NE(linhas.Text().find("GT 0,00"), std::string::npos);
  f.ecf.LeituraMemoriaFiscalData(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15));
  const auto c = f.Novos();
  EXPECT_EQ(c.at(0), "\x15\x04" + std::string(12, '0') + "00100025");
  EXPECT_EQ(c.at(1), "\x15\x01" "010326" "150326" + std::string(8, '0'));
  // A reduction number beyond four digits does not fit.
  EXPECT_THROW(f.ecf.LeituraMemoriaFiscal(1, 10000), EVozuECFCMDInvalido);
}

// Fiscal-memory readings written to files and signed: openssl judges the
// EAD line against the bytes before it.
TEST(SchalterLeituras, ReadingsToFilesSignedByEad) {
  SchalterFixture f;
  f.box.Must("openssl genrsa -traditional -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem 2>/dev/null");
  const std::string pri = f.box.Must("cat pri.pem");
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) { c = pri; };
  f.ecf.SetEAD(&ead);
  f.ecf.Ativar();
  struct Caso {
    const char* nome;
    std::function<void(const std::string&)> gera;
    const char* segunda;
  } casos[] = {
      {"crz.txt", [&](const std::string& a) { f.ecf.PafMf_Lmfc_Espelho(1, 3, a); }, "CRZ 0001 A 0003"},
      {"datas.txt",
       [&](const std::string& a) {
         f.ecf.PafMf_Lmfc_EspelhoData(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15), a);
       },
       "DATA 010326 A 150326"},
  };
  for (const auto& c : casos) {
    c.gera((f.box.Dir() / c.nome).string());
    const std::string texto = f.box.Must(std::string("cat ") + c.nome);
    EXPECT_EQ(texto.rfind("LEITURA DA MEMORIA FISCAL\r\n" + std::string(c.segunda) + "\r\n", 0), 0u) << texto;
    const size_t p = texto.rfind("\nEAD") + 1;
    ASSERT_NE(p, 0u) << c.nome;
    std::string hex = texto.substr(p + 3);
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
    std::string assinatura;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      assinatura += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    f.box.Write("conteudo.bin", texto.substr(0, p));
    f.box.Write("assinatura.bin", assinatura);
    EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.bin"), "Verified OK\n")
        << c.nome;
  }
}

TEST(SchalterLeituras, PendingLinkedReceiptsArePrintedAndCancelled) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Driver().ConfirmaVinculoSemJanela = true;
  std::string desc = "CARTAO";
  f.ecf.ProgramaFormaPagamento(desc, true);
  f.sim->SetPendentes({{2, 7, 1550}, {2, 8, 200}});
  f.Novos();
  f.ecf.CorrigeEstadoErro(false);
  const auto c = f.Novos();
  // The linked type of method 02 was programmed at 01, after "Recebimento".
  EXPECT_TRUE(Tem(c, "\xDE" "000008" "01" "000000200"));
  EXPECT_EQ(std::count(c.begin(), c.end(), "\xC7  " + Op()), 2);
  EXPECT_TRUE(Tem(c, "\xDE" "000007" "01" "000001550"));
  EXPECT_TRUE(Tem(c, "n** CANCELANDO VINCULO PENDENTE **" + std::string(15, ' ')));
}

TEST(SchalterGaveta, ClockAndLineFeed) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.ECF().LinhasEntreCupons = 7;
  f.Novos();
  f.ecf.PulaLinhas(0);
  f.ecf.MudaHorarioVerao(false);
  const auto c = f.Novos();
  EXPECT_EQ(Hex(c.at(0)), "EC 31 30 37");
  ASSERT_EQ(c.at(1).size(), 14u);
  EXPECT_EQ(c.at(1)[0], '\x16');
  EXPECT_EQ(c.at(1).substr(8), vero::rtl::FormatDateTime("ddmmyy", vero::rtl::Now()));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
