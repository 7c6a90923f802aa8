// The FiscNET readings, registers and device operations against the
// simulated printer: X and Z, the captured readings, the Z data compared
// whole with the printer's totals, the day and the last reduction, and the
// one-command operations and tags.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "fiscal_printer/tests/drivers/FiscNETFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer::testing {
namespace {

using D = TVozuECFTipoDocumento;

// "[section]" → key → value of an INI text.
std::map<std::string, std::map<std::string, std::string>> Ini(const std::string& t) {
  std::map<std::string, std::map<std::string, std::string>> r;
  std::string secao;
  vero::rtl::TStringList l;
  l.SetText(t);
  for (int i = 0; i < l.Count(); ++i) {
    const std::string s = l[i];
    if (s.size() > 2 && s.front() == '[') secao = s.substr(1, s.size() - 2);
    else if (s.find('=') != std::string::npos)
      r[secao][vero::rtl::Trim(s.substr(0, s.find('=')))] = vero::rtl::Trim(s.substr(s.find('=') + 1));
  }
  return r;
}

// An INI amount (either separator) in cents.
int64_t Centavos(const std::string& v) {
  std::string t = v;
  for (char& c : t)
    if (c == ',') c = '.';
  return static_cast<int64_t>(std::llround(std::stod(t) * 100));
}

TEST(FiscNETReducaoZ, DataOfTheLastReductionMatchesThePrintersTotals) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().IdentificacaoPAF.clear();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Arroz", "18", 2, 10, 1, "UN", "$", "D");  // 20,00 - 1,00
  f.ecf.VendeItem("2", "Feijao", "12", 1, 8.5);
  f.ecf.VendeItem("3", "Agua", "F1", 1, 2);
  f.ecf.VendeItem("4", "Sal", "I1", 1, 3);
  f.ecf.CancelaItemVendido(4);
  f.ecf.SubtotalizaCupom(0.5);
  f.ecf.EfetuaPagamento("-2", 50);
  f.ecf.FechaCupom();
  f.ecf.NaoFiscalCompleto("0", 15, "-2");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.SetRelogio({15, 3, 2026, 22, 30, 5}); });
  f.ecf.ReducaoZ();

  const std::string texto = f.ecf.DadosUltimaReducaoZ();
  const auto ini = Ini(texto);
  const auto z = f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.Z; });
  ASSERT_EQ(z.CRZ, 1);
  EXPECT_EQ(ini.at("ECF").at("NumCRZ"), "000001");
  EXPECT_EQ(ini.at("ECF").at("NumCRO"), "000001");
  EXPECT_EQ(ini.at("ECF").at("NumCOO"), vero::foundation::IntToStrZero(z.COO, 6));
  EXPECT_EQ(ini.at("ECF").at("DataMovimento"), "15/03/26");
  EXPECT_EQ(ini.at("ECF").at("DataHoraEmissao"), "15/03/26 22:30:05");
  const auto& t = ini.at("Totalizadores");
  EXPECT_EQ(Centavos(t.at("GrandeTotal")), z.GT);
  EXPECT_EQ(Centavos(t.at("VendaBruta")), z.Totais.VendaBruta);
  EXPECT_EQ(Centavos(t.at("TotalDescontos")), z.Totais.Descontos);
  EXPECT_EQ(Centavos(t.at("TotalCancelamentos")), z.Totais.Cancelamentos);
  EXPECT_EQ(Centavos(t.at("TotalAcrescimos")), z.Totais.Acrescimos);
  EXPECT_EQ(Centavos(t.at("TotalNaoFiscal")), z.TotaisCNF[0] + z.TotaisCNF[1] + z.TotaisCNF[2]);
  const auto& a = ini.at("Aliquotas");
  EXPECT_EQ(Centavos(a.at("01T1800")), z.TotaisAliquota[0]);
  EXPECT_EQ(Centavos(a.at("02T1200")), z.TotaisAliquota[1]);
  EXPECT_EQ(Centavos(a.at("03S0500")), 0);
  const auto& o = ini.at("OutrasICMS");
  EXPECT_EQ(Centavos(o.at("TotalSubstituicaoTributaria")), z.Totais.F);
  EXPECT_EQ(Centavos(o.at("TotalIsencao")), z.Totais.I);
  EXPECT_EQ(Centavos(o.at("TotalNaoTributado")), z.Totais.N);
  EXPECT_EQ(ini.at("NaoFiscais").at("CON_Recebimento"), "0001");
  // The sale itself, as a cross-check of the simulator's arithmetic.
  EXPECT_EQ(z.TotaisAliquota[0] + z.TotaisAliquota[1] + z.Totais.F + z.Totais.I, 3000);
  // The next day starts from zero.
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 0);
}

TEST(FiscNETReducaoZ, LayoutOf468CharactersCountsPositionsInTheTextAsRead) {
  std::string t(468, '0');
  const auto poe = [&](size_t pos, const std::string& v) { t.replace(pos - 1, v.size(), v); };
  poe(3, "000000000000123456");    // GT 1234,56
  poe(77, "00000000010000");       // venda bruta 100,00
  poe(35, "00000000000250");       // descontos 2,50
  poe(155, "00000000004000");      // first rate 40,00
  poe(451, "000321");              // COO
  poe(463, "140326");              // 14/03/26
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->SetTexto("DadosUltimaReducaoZ", " " + t + " ");  // blanks around: still layout A, positions shift
  auto ini = Ini(f.ecf.DadosUltimaReducaoZ());
  EXPECT_NE(Centavos(ini["Totalizadores"]["GrandeTotal"]), 123456);
  f.sim->SetTexto("DadosUltimaReducaoZ", t);
  ini = Ini(f.ecf.DadosUltimaReducaoZ());
  EXPECT_EQ(ini["ECF"]["NumCOO"], "000321");
  EXPECT_EQ(ini["ECF"]["DataMovimento"], "14/03/26");
  EXPECT_EQ(Centavos(ini["Totalizadores"]["GrandeTotal"]), 123456);
  EXPECT_EQ(Centavos(ini["Totalizadores"]["VendaLiquida"]), 9750);
  EXPECT_EQ(Centavos(ini["Aliquotas"]["01T1800"]), 4000);
  EXPECT_EQ(Centavos(ini["OutrasICMS"]["TotalISSQN"]), 0);
}

TEST(FiscNETReducaoZ, AFieldThatIsNoNumberIsNotReported) {
  // Blank or garbled, a money field that is no number leaves its total
  // unreported; a counter that is no number reads 0.
  for (const std::string& cancelamentos : {std::string("    12X4567890"), std::string(14, ' ')}) {
    FiscNETFixture f;
    f.ecf.Ativar();
    std::string t(602, '0');
    t.replace(20, 14, cancelamentos);
    t.replace(568, 6, "00x321");  // the receipt counter
    f.sim->SetTexto("DadosUltimaReducaoZ", t);
    const auto ini = Ini(f.Driver().GetDadosUltimaReducaoZ());
    EXPECT_EQ(ini.at("Totalizadores").count("TotalCancelamentos"), 0u) << cancelamentos;
    EXPECT_EQ(Centavos(ini.at("Totalizadores").at("GrandeTotal")), 0);
    EXPECT_EQ(ini.at("ECF").at("NumCOO"), "000000");
  }
}

TEST(FiscNETRegistros, DayLastReductionRoundingAndLastDocument) {
  FiscNETFixture f;
  f.ecf.Ativar();
  EXPECT_TRUE(f.ecf.Arredonda());
  EXPECT_TRUE(f.ecf.ParamDescontoISSQN());
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "18", 1, 1);
  f.ecf.EfetuaPagamento("-2", 1);
  f.ecf.FechaCupom();
  EXPECT_EQ(f.ecf.TipoUltimoDocumento(), D::docCF);
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", f.ecf.DataMovimento()), "15/03/2026");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.SetRelogio({16, 3, 2026, 9, 15, 0}); });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerZ);
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", f.ecf.DataMovimento()), "15/03/2026");
  f.ecf.ReducaoZ();
  EXPECT_EQ(f.ecf.TipoUltimoDocumento(), D::docRZ);
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", f.ecf.DataHoraUltimaReducaoZ()), "16/03/2026 09:15:00");
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", f.ecf.DataMovimento()), "16/03/2026");  // no day open
}

TEST(FiscNETRegistros, RoundingRegisterUnknownReadsOnceAsNotRounding) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->ErroNoComando("LeInteiro", 11017, "ErroProtNomeRegistrador");
  EXPECT_FALSE(f.Driver().GetArredonda());
  f.sim->LimpaRegistro();
  EXPECT_FALSE(f.Driver().GetArredonda());
  EXPECT_TRUE(f.sim->Comandos().empty());
  f.sim->ErroNoComando("LeInteiro", 9000, "ErroCMDQualquer");
  EXPECT_NE(MensagemDe([&] { f.Driver().GetParamDescontoISSQN(); }).find("9000"), std::string::npos);
}

// ---------------------------------------------------------------- readings

TEST(FiscNETLeitura, CapturedReadingInPiecesIsCleanedAndWrappedToItsRule) {
  FiscNETFixture f;
  f.sim->SetTexto("Modelo", "OUTRA");  // 57 columns
  f.ecf.Ativar();
  const std::string regua(48, '-');
  std::string texto = "\x1B" "E1LEITURA X\x1B" "E0\r\n" + regua + "\r\n" + std::string(60, 'a') + "\r\n" + regua +
                      "\r\n\x0C";
  f.sim->SetTextoLeitura(texto, (texto.size() + 2) / 3);
  f.sim->LimpaRegistro();
  vero::rtl::TStringList linhas;
  linhas.Add("antiga");
  f.ecf.LeituraXSerial(linhas);
  std::vector<std::string> nomes;
  for (const auto& c : f.sim->Comandos()) nomes.push_back(c.Nome);
  EXPECT_EQ(nomes, (std::vector<std::string>{"EmiteLeituraX", "LeImpressao", "LeImpressao", "LeImpressao",
                                             "LeImpressao"}));
  EXPECT_EQ(f.sim->Comandos()[0].Params, "Destino=\"S\"");
  ASSERT_EQ(linhas.Count(), 5);
  EXPECT_EQ(linhas[0], "LEITURA X");
  EXPECT_EQ(linhas[1], regua);
  EXPECT_EQ(linhas[2], std::string(48, 'a'));  // the rule's width, not the 57 columns
  EXPECT_EQ(linhas[3], std::string(12, 'a'));
  EXPECT_EQ(linhas[4], regua);
}

TEST(FiscNETLeitura, AdjustFindsTheWidthAndDropsEveryFormattingSequence) {
  FiscNETFixture f;
  f.sim->SetTexto("Modelo", "OUTRA");
  f.ecf.Ativar();
  const struct {
    std::string entrada, saida;
  } casos[] = {
      {std::string(60, 'b'), std::string(57, 'b') + "\nbbb\n"},  // no rule: the columns
      {std::string(41, '-') + "\n" + std::string(45, 'c'), std::string(41, '-') + "\n" + std::string(41, 'c') + "\ncccc\n"},
      {std::string(39, '-') + "\n" + std::string(60, 'd'), std::string(39, '-') + "\n" + std::string(57, 'd') + "\nddd\n"},
      {"\x1B" "E1a\x1B" "E0b\x1B" "Ec\x1B" "Fd\x1B!(e\x1B!\x01" "f\x1B!\x02" "g\x1BW1h\x1BW0i\x1Ej\x0Ck", "abcdefghijk\n"},
  };
  for (const auto& k : casos) EXPECT_EQ(f.Driver().AjustaLeitura(k.entrada), k.saida) << k.entrada.size();
}

TEST(FiscNETLeitura, DocumentKindsOfTheStripJournalFilter) {
  const struct {
    TVozuECFTipoDocumentoSet docs;
    std::string texto;
  } casos[] = {
      {DocSet(D::docCF) | DocSet(D::docCCD), "3,12,13,14"},
      {DocSet(D::docCNF) | DocSet(D::docSangria), "4,5,6"},
      {DocSet(D::docSangria) | DocSet(D::docSuprimento), "5,6"},
      {DocSet(D::docTodos) | DocSet(D::docCF), ""},
      {DocSet(D::docCFBP), ""},
      {0, ""},
      {DocSet(D::docLX) | DocSet(D::docRZ) | DocSet(D::docCFCancelamento) | DocSet(D::docCNFCancelamento) |
           DocSet(D::docCupomAdicional) | DocSet(D::docLMF) | DocSet(D::docRG) | DocSet(D::docEstornoPagto) |
           DocSet(D::docEstornoCCD),
       "1,2,7,8,9,10,11,15,16,17"},
  };
  for (const auto& k : casos) EXPECT_EQ(TVozuECFFiscNET::DocumentosToStr(k.docs), k.texto) << k.texto;
}

TEST(FiscNETLeitura, CommandsOfThePrintedAndCapturedReadings) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().Operador = "Ana";
  const auto d1 = vero::rtl::EncodeDate(2026, 3, 1), d2 = vero::rtl::EncodeDate(2026, 3, 11);
  vero::rtl::TStringList l;
  const struct {
    std::function<void()> op;
    std::string pacote;
    int32_t timeout;
  } casos[] = {
      {[&] { f.ecf.LeituraX(); }, "EmiteLeituraX;Destino=\"I\" Operador=\"Ana\"", 30},
      {[&] { f.Driver().LeituraMemoriaFiscal(10, 15, false); },
       "EmiteLeituraMF;Destino=\"I\" LeituraSimplificada=f Operador=\"Ana\" ReducaoFinal=15 ReducaoInicial=10", 35},
      {[&] { f.Driver().LeituraMemoriaFiscal(d2, d1, true); },
       "EmiteLeituraMF;DataFinal=#01/03/2026# DataInicial=#11/03/2026# Destino=\"I\" LeituraSimplificada=t "
       "Operador=\"Ana\"",
       40},
      {[&] { f.Driver().LeituraMFDSerial(1, 5, l, DocSet(D::docCF) | DocSet(D::docCCD)); },
       "EmiteLeituraFitaDetalhe;COOFinal=5 COOInicial=1 Destino=\"S\" TipoDocumento=\"3,12,13,14\"", 0},
      {[&] { f.Driver().LeituraMFDSerial(d1, d2, l, DocSet(D::docTodos)); },
       "EmiteLeituraFitaDetalhe;DataFinal=#11/03/2026# DataInicial=#01/03/2026# Destino=\"S\"", 0},
  };
  for (const auto& k : casos) {
    f.sim->LimpaRegistro();
    k.op();
    const auto cmds = f.sim->Comandos();
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds[0].Nome + ";" + cmds[0].Params, k.pacote);
    if (k.timeout) {
      EXPECT_EQ(f.Driver().FiscNETComando.TimeOut, k.timeout) << k.pacote;
    }
  }
}

TEST(FiscNETLeitura, ReductionWithATimeFallsBackWhenThePrinterRefusesIt) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->SetRecusaHoraZ(true);
  f.sim->LimpaRegistro();
  f.Driver().ReducaoZ(vero::rtl::EncodeDateTime(2026, 3, 15, 23, 59, 0, 0));
  const auto ops = Operacoes(*f.sim);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0], "EmiteReducaoZ;Hora=#23:59:00#");
  EXPECT_EQ(ops[1], "EmiteReducaoZ;");
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CRZ; }), 1);
}

// ---------------------------------------------------------------- device

TEST(FiscNETDispositivo, OneCommandOperations) {
  FiscNETFixture f;
  f.ecf.Ativar();
  const struct {
    std::function<void()> op;
    std::string pacote;
  } casos[] = {
      {[&] { f.ecf.AbreGaveta(); }, "AbreGaveta;"},
      {[&] { f.Driver().PulaLinhas(0); }, "AvancaPapel;Avanco=210"},
      {[&] { f.Driver().PulaLinhas(2); }, "AvancaPapel;Avanco=60"},
      {[&] { f.Driver().CortaPapel(true); }, "CortaPapel;TipoCorte=1"},
      {[&] { f.Driver().CortaPapel(false); }, "CortaPapel;TipoCorte=0"},
      {[&] { f.Driver().MudaHorarioVerao(true); }, "AcertaHorarioVerao;EntradaHV=1"},
      {[&] { f.Driver().MudaHorarioVerao(); }, "AcertaHorarioVerao;EntradaHV=0"},  // it was on
      {[&] { f.Driver().CancelaImpressaoCheque(); }, "ChancelaCheque;"},
      {[&] { f.Driver().IdentificaPAF(" VERO 1.0 ", "MD-5:ABC"); },
       "EscreveTexto;NomeTexto=\"TextoLivre\" ValorTexto=\"MD-5:ABC\\x0A VERO 1.0\""},
  };
  for (const auto& k : casos) {
    f.sim->LimpaRegistro();
    k.op();
    const auto ops = Operacoes(*f.sim);
    ASSERT_EQ(ops.size(), 1u) << k.pacote;
    EXPECT_EQ(ops[0], k.pacote);
  }
  EXPECT_EQ(f.Driver().IdentificacaoPAF, "MD-5:ABC\n VERO 1.0");
  EXPECT_EQ(f.ecf.PAF(), "MD-5:ABC\n VERO 1.0");  // read back from the printer
  f.sim->LimpaRegistro();
  f.Driver().ImprimeCheque("001", 10, "Fulano", "Cidade", vero::rtl::Now());
  EXPECT_TRUE(f.sim->Comandos().empty());
}

TEST(FiscNETDispositivo, RecoveryRestartsThePrinterLeftOutOfTheFreeState) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.sim->LimpaRegistro();
  f.Driver().CorrigeEstadoErro(false);
  const auto ops = Operacoes(*f.sim);
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0], "CancelaCupom;");
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  f.sim->SetSensores(false, false, true);
  EXPECT_THROW(f.Driver().CorrigeEstadoErro(false), EVozuECFCMDInvalido);  // blocked
}

TEST(FiscNETTags, FormattingAndBarcodesByModel) {
  const struct {
    std::string modelo, tag, bytes;
  } casos[] = {
      {"ELGIN FIT", "<n>", "\x1B!\x08"}, {"ELGIN FIT", "</e>", std::string("\x1B!\0", 3)},
      {"ELGIN FIT", "<e>", "\x1B! "},    {"ELGIN FIT", "</n>", std::string("\x1B!\0", 3)},
      {"TPF2001", "<n>", "\x1B" "E"},    {"TPF2001", "</n>", "\x1B" "F"},
      {"TPF2001", "<e>", "\x0E"},        {"TPF2001", "</e>", ""},
      {"ELGIN FIT", "<c>", ""},          {"TPF2001", "<c>", ""},
  };
  for (const auto& k : casos) {
    FiscNETFixture f;
    f.sim->SetTexto("Modelo", k.modelo);
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().TraduzirTag(k.tag), k.bytes) << k.modelo << " " << k.tag;
  }
  FiscNETFixture f;
  f.ecf.Ativar();
  auto& cfg = f.ecf.ConfigBarras();
  cfg.MostrarCodigo = true;
  cfg.Altura = 300;
  cfg.LarguraLinha = 1;
  EXPECT_EQ(f.Driver().TraduzirTagBloco("<ean13>", "789"),
            std::string("\x1DH\x02\x1D" "f\0\x1Dh\xFF\x1Dw\x02\x1Dk\x02" "789\0", 19));
  cfg = {};
  EXPECT_EQ(f.Driver().TraduzirTagBloco("<code39>", "AB"), std::string("\x1DH\0\x1Dk\x04" "AB\0", 9));
  EXPECT_EQ(f.Driver().TraduzirTagBloco("<code128>", "AB"), "AB");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// The first firmware has no paper-low, summer-time or clock register: those
// read as off (the clock as the computer's time); later ones pass the error.
TEST(FiscNETRegistros, FirstFirmwareLacksSensorsAndClock) {
  for (const std::string versao : {"01.00.01", "01.00.05"}) {
    FiscNETFixture f;
    f.sim->SetTexto("VersaoSW", versao);
    f.ecf.Ativar();
    const bool antiga = versao == "01.00.01";
    const std::function<void()> leituras[] = {[&] { EXPECT_FALSE(f.Driver().GetPoucoPapel()); },
                                              [&] { EXPECT_FALSE(f.Driver().GetHorarioVerao()); }};
    for (const auto& le : leituras) {
      f.sim->ErroNoComando("LeIndicador", 11017, "ErroProtNomeRegistrador");
      if (antiga)
        le();
      else
        EXPECT_THROW(le(), EVozuECFSemResposta);
    }
    f.sim->ErroNoComando("LeHora", 11017, "ErroProtNomeRegistrador");
    if (antiga) {
      const double agora = vero::rtl::Now();
      const double lida = f.Driver().GetDataHora();
      EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", lida), "15/03/2026");  // the printer's date
      EXPECT_NEAR(lida - std::floor(lida), agora - std::floor(agora), 5.0 / 86400);
    } else {
      EXPECT_THROW(f.Driver().GetDataHora(), EVozuECFSemResposta);
    }
  }
}

TEST(FiscNETCupom, ItemTextsAreCutToTheirFields) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  f.sim->LimpaRegistro();
  f.Driver().VendeItem(std::string(60, '7'), std::string(250, 'd'), "0", 1.5, 2.25, 0, "K");
  const std::string p = f.sim->Comandos().at(0).Params;
  EXPECT_EQ(sim::ParamFiscNET(p, "CodProduto"), std::string(48, '7'));
  EXPECT_EQ(sim::ParamFiscNET(p, "NomeProduto"), std::string(200, 'd'));
  EXPECT_EQ(sim::ParamFiscNET(p, "Unidade"), "K");  // padded to two, the blank trimmed on the wire
  EXPECT_EQ(sim::ParamFiscNET(p, "Quantidade"), "1,5");
  EXPECT_EQ(sim::ParamFiscNET(p, "PrecoUnitario"), "2,25");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
