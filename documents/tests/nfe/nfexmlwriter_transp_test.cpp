// Transport, billing and payment groups of the NF-e writer.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/GrupoNoEsquema.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Xml;
using testes::Alertas;

using vero::rtl::EncodeDate;
using MF = TvknModalidadeFrete;
using FP = TvknFormaPagamento;
using IP = TvknIndicadorPagamento;
using BC = TvknBandeiraCartao;

Currency V(double x) { return Currency::FromDouble(x); }

// Fills the identification and issuer data shared by these tests, and leaves transport, billing
// and payment at their defaults. The model defaults to 55; the payment tests pass 65, since in
// layout 3.10 the whole document writes pag for 65 but not for 55.
void PreencherNota(TNFe& nfe, double versao, int modelo = 55) {
  nfe.infNFe.versao = versao;
  TIde& ide = nfe.ide;
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = "VENDA";
  ide.mod = modelo;
  ide.serie = 1;
  ide.nNF = 1234;
  ide.dEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  ide.cMunFG = 3550308;
  ide.tpAmb = TVozuTipoAmbiente::taProducao;
  ide.verProc = "VozuNFe";
  nfe.emit.CNPJCPF = "11222333000181";
  nfe.emit.IE = "ISENTO";
}

struct Resultado {
  std::string xml;
  std::string alertas;
};


// Runs one generator on a new writer and returns its XML and alerts. Options are set before the
// generator runs because they change what it checks and writes. An absent single group reads
// "(ausente)", while a generator that returns an empty list reads as an empty string, as GerarPag
// does in 3.10 without payments.
template <typename Gerador>
Resultado Gerar(TNFe& nfe, Gerador gerar, bool validarInscricoes = false, bool camposFatObrigatorios = true) {
  TNFeXmlWriter w(nfe);
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.Opcoes().ValidarInscricoes = validarInscricoes;
  w.Opcoes().CamposFatObrigatorios = camposFatObrigatorios;
  Resultado r{Xml(gerar(w)), ""};
  r.alertas += Alertas(w);
  return r;
}

// Counts occurrences by restarting one character after each match, so overlapping ones count too:
// "aa" occurs twice in "aaa". The tags searched for here cannot overlap. The piece must not be
// empty, or every position would match.
int Contar(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

// Common start of the limit alerts. Each test appends its own maximum (5, 120 or 100), and one
// side of the + must already be a std::string, since this is a bare pointer.
constexpr const char* kLimite = "Número de ocorrências maior que o máximo permitido - Máximo ";

// ---- transp ----

TEST(GerarTranspTest, SemDadosSoAModalidade) {
  // The written code is not the position in the enumeration: mfSemFrete is 9, straight after 4.
  const struct {
    MF modalidade;
    const char* codigo;
  } casos[] = {{MF::mfContaEmitente, "0"},    {MF::mfContaDestinatario, "1"},   {MF::mfContaTerceiros, "2"},
               {MF::mfProprioRemetente, "3"}, {MF::mfProprioDestinatario, "4"}, {MF::mfSemFrete, "9"}};
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.transp.modFrete = c.modalidade;
    // Blank texts count as no data.
    nfe.transp.transporta.xNome = "  ";
    // With just blanks in the carrier and the plate, neither transporta nor veicTransp may appear,
    // and no alert may be raised for them.
    nfe.transp.veicTransp.placa = " ";
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarTransp(); });
    EXPECT_EQ(r.xml, std::string("<transp><modFrete>") + c.codigo + "</modFrete></transp>") << c.codigo;
    EXPECT_EQ(r.alertas, "") << c.codigo;
  }
}

// The carrier is given by position: CNPJ or CPF, name, IE, address, city and UF. validarInscricoes
// turns on the check of the IE and of nothing else in this group.
struct TransportaCaso {
  const char* nome;
  TTransporta transporta;
  bool validarInscricoes;
  const char* xml;
  const char* alertas;
};

// Punctuation is stripped from the document number and the IE, and "191" is padded to the eleven
// digits of a CPF. A wrong CNPJ digit alerts even with validarInscricoes off, while the IE is
// checked against its UF just when it is on, so a number valid in SP fails in MG. The UF loses its
// outer blanks but keeps its case, and "sp" is rejected. Invalid values are still written; the
// alert is the only sign.
const TransportaCaso kTransporta[] = {
    {"vazia", {"", "", "", "", "", ""}, false, "(ausente)", ""},
    {"so brancos", {" ", "  ", " ", "   ", " ", "  "}, true, "(ausente)", ""},
    {"CNPJ formatado e ISENTO",
     {"11.222.333/0001-81", "TRANSPORTES LTDA", "ISENTO", "RUA A, 10", "SAO PAULO", "SP"},
     true,
     "<transporta><CNPJ>11222333000181</CNPJ><xNome>TRANSPORTES LTDA</xNome><IE>ISENTO</IE>"
     "<xEnder>RUA A, 10</xEnder><xMun>SAO PAULO</xMun><UF>SP</UF></transporta>",
     ""},
    {"CPF", {"123.456.789-09", "", "", "", "", ""}, false, "<transporta><CPF>12345678909</CPF></transporta>", ""},
    {"CPF completado com zeros", {"191", "", "", "", "", ""}, false,
     "<transporta><CPF>00000000191</CPF></transporta>", ""},
    {"CNPJ com digito errado", {"11222333000182", "", "", "", "", ""}, false,
     "<transporta><CNPJ>11222333000182</CNPJ></transporta>", "X04|CNPJ|CNPJ|Conteúdo inválido\n"},
    {"IE pontuada vira digitos", {"", "", "110.042.490-114", "", "", "SP"}, true,
     "<transporta><IE>110042490114</IE><UF>SP</UF></transporta>", ""},
    {"IE invalida conferida", {"", "", "110.042.490.115", "", "", "SP"}, true,
     "<transporta><IE>110042490115</IE><UF>SP</UF></transporta>", "X07|IE|Inscrição Estadual|Conteúdo inválido\n"},
    {"IE invalida sem conferir", {"", "", "110.042.490.115", "", "", "SP"}, false,
     "<transporta><IE>110042490115</IE><UF>SP</UF></transporta>", ""},
    {"IE valida noutra UF", {"", "", "110042490114", "", "", "MG"}, true,
     "<transporta><IE>110042490114</IE><UF>MG</UF></transporta>", "X07|IE|Inscrição Estadual|Conteúdo inválido\n"},
    {"UF desconhecida", {"", "NOME", "", "", "", "XX"}, false,
     "<transporta><xNome>NOME</xNome><UF>XX</UF></transporta>", "X10|UF|Sigla da UF|Conteúdo inválido\n"},
    {"UF com brancos e minusculas", {"", "NOME", "", "", "", " sp "}, false,
     "<transporta><xNome>NOME</xNome><UF>sp</UF></transporta>", "X10|UF|Sigla da UF|Conteúdo inválido\n"},
};

TEST(GerarTransportaTest, CamposEConferencias) {
  for (const auto& c : kTransporta) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.transp.transporta = c.transporta;
    // The option comes from the row, because the same IE passes or alerts depending on it.
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarTransporta(); }, c.validarInscricoes);
    EXPECT_EQ(r.xml, c.xml) << c.nome;
    EXPECT_EQ(r.alertas, c.alertas) << c.nome;
  }
}

TEST(GerarRetTranspTest, CamposEConferencias) {
  // Any one filled field creates the group, and then all six tags are written, with zeros for the
  // empty amounts. "5.353" loses its point. An empty CFOP raises two alerts, the invalid one
  // before the missing one. The city code has a check digit: 3550308 passes and 3550309 does not.
  // The alert shows the rate as 1234,56 with a comma, while the XML has 1234.56.
  const struct {
    const char* nome;
    TretTransp ret;
    const char* xml;
    const char* alertas;
  } casos[] = {
      {"vazio", {}, "(ausente)", ""},
      {"so o CFOP",
       {{}, {}, {}, {}, "5.353", 0},
       "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
       "<CFOP>5353</CFOP><cMunFG>0</cMunFG></retTransp>",
       "X17|cMunFG|Código do Município FG|Conteúdo inválido\n"},
      {"completo",
       {V(100), V(80), V(12), V(9.6), "5353", 3550308},
       "<retTransp><vServ>100.00</vServ><vBCRet>80.00</vBCRet><pICMSRet>12.00</pICMSRet><vICMSRet>9.60</vICMSRet>"
       "<CFOP>5353</CFOP><cMunFG>3550308</cMunFG></retTransp>",
       ""},
      {"so o municipio, sem CFOP",
       {{}, {}, {}, {}, "", 3550308},
       "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
       "<CFOP/><cMunFG>3550308</cMunFG></retTransp>",
       "X16|CFOP|CFOP|Conteúdo inválido\nX16|CFOP|CFOP|Nenhum valor informado\n"},
      {"so a aliquota, municipio com digito errado",
       {{}, {}, V(7), {}, "6353", 3550309},
       "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>7.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
       "<CFOP>6353</CFOP><cMunFG>3550309</cMunFG></retTransp>",
       "X17|cMunFG|Código do Município FG|Conteúdo inválido\n"},
      {"aliquota acima do tamanho",
       {{}, {}, V(1234.56), {}, "6353", 3550308},
       "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>1234.56</pICMSRet><vICMSRet>0.00</vICMSRet>"
       "<CFOP>6353</CFOP><cMunFG>3550308</cMunFG></retTransp>",
       "X14|pICMSRet|Alíquota da Retenção|Tamanho maior que o máximo permitido [1234,56]\n"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.transp.retTransp = c.ret;
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarRetTransp(); });
    EXPECT_EQ(r.xml, c.xml) << c.nome;
    EXPECT_EQ(r.alertas, c.alertas) << c.nome;
  }
}

// The vehicle, trailer, wagon and ferry choices as transp writes them.
TEST(GerarTranspTest, VeiculoReboqueVagaoEBalsa) {
  // Holds plain literals so that each table row stays short; the real collection items are built
  // from it in the loop.
  struct Reboque {
    const char* placa;
    const char* UF;
    const char* RNTC;
  };
  // The same fault has a different identifier in each group: plate and UF are X19 and X20 for the
  // vehicle, X23 and X24 for a trailer. Any vehicle field creates veicTransp, so one with just an
  // RNTC gets an empty placa and an alert. Seven characters pass as a plate, while five are too
  // few and nine too many. Bad values are written as given.
  const struct {
    const char* nome;
    TveicTransp veic;
    std::vector<Reboque> reboques;
    const char* vagao;
    const char* balsa;
    const char* miolo;  // between modFrete and the end of transp
    const char* alertas;
  } casos[] = {
      {"veiculo e reboques",
       {"ABC1234", "SP", "RNTC1"},
       {{"DEF5678", "MG", ""}, {"GHI9J01", "", "RNTC3"}},
       "",
       "",
       "<veicTransp><placa>ABC1234</placa><UF>SP</UF><RNTC>RNTC1</RNTC></veicTransp>"
       "<reboque><placa>DEF5678</placa><UF>MG</UF></reboque><reboque><placa>GHI9J01</placa><RNTC>RNTC3</RNTC>"
       "</reboque>",
       ""},
      {"vagao", {}, {}, "VAGAO-77", "", "<vagao>VAGAO-77</vagao>", ""},
      {"balsa", {}, {}, "", "BALSA-3", "<balsa>BALSA-3</balsa>", ""},
      {"veiculo so com RNTC", {"", "", "R1"}, {}, "", "", "<veicTransp><placa/><RNTC>R1</RNTC></veicTransp>",
       "X19|placa|Placa do Veículo|Nenhum valor informado\n"},
      {"UFs invalidas",
       {"ABC1234", "ZZ", ""},
       {{"DEF5678", "sp", ""}},
       "",
       "",
       "<veicTransp><placa>ABC1234</placa><UF>ZZ</UF></veicTransp><reboque><placa>DEF5678</placa><UF>sp</UF>"
       "</reboque>",
       "X20|UF|Sigla da UF|Conteúdo inválido\nX24|UF|Sigla da UF|Conteúdo inválido\n"},
      {"placa curta e longa",
       {"AB123", "", ""},
       {{"ABCD12345", "", ""}},
       "",
       "",
       "<veicTransp><placa>AB123</placa></veicTransp><reboque><placa>ABCD12345</placa></reboque>",
       "X19|placa|Placa do Veículo|Tamanho menor que o mínimo permitido [AB123]\n"
       "X23|placa|Placa do Veículo|Tamanho maior que o máximo permitido [ABCD12345]\n"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    nfe.transp.modFrete = MF::mfContaEmitente;
    nfe.transp.veicTransp = c.veic;
    // New appends an item to the collection and returns a pointer to it, and the braces then
    // assign placa, UF and RNTC by position.
    for (const Reboque& r : c.reboques) *nfe.transp.reboque.New() = {r.placa, r.UF, r.RNTC};
    nfe.transp.vagao = c.vagao;
    nfe.transp.balsa = c.balsa;
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarTransp(); });
    // The prefix is fixed because every case uses mfContaEmitente, code 0, so miolo holds just
    // what comes after modFrete.
    EXPECT_EQ(r.xml, std::string("<transp><modFrete>0</modFrete>") + c.miolo + "</transp>") << c.nome;
    EXPECT_EQ(r.alertas, c.alertas) << c.nome;
  }
}

TEST(GerarReboqueTest, SeisReboquesAlertaAntesEEscreveTodos) {
  // The limit is five, so five raises no limit alert and six does, but the sixth trailer is still
  // written.
  for (int quantidade : {5, 6}) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    for (int i = 0; i < quantidade; ++i) nfe.transp.reboque.New()->UF = "SP";  // no plate: one alert each
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarReboque(); });
    EXPECT_EQ(Contar(r.xml, "<reboque>"), quantidade);
    // The limit alert must come first, before those of the single trailers. With six trailers that
    // makes seven alerts: one X22, then six X23.
    std::string esperado = quantidade > 5 ? std::string("X22|reboque|Reboque|") + kLimite + "5\n" : "";
    for (int i = 0; i < quantidade; ++i) esperado += "X23|placa|Placa do Veículo|Nenhum valor informado\n";
    EXPECT_EQ(r.alertas, esperado) << quantidade;
  }
}

// Covers a full volume, an empty one, one with an unnumbered seal and one with a text that is too
// long. Weights get three decimals, so 10.5 becomes 10.500. qVol is written even when zero, while
// empty texts and zero weights are omitted.
TEST(GerarVolTest, VolumesELacres) {
  TNFe nfe;
  PreencherNota(nfe, 4);
  TVolCollectionItem* cheio = nfe.transp.vol.New();
  cheio->qVol = 3;
  cheio->esp = "CAIXA";
  cheio->marca = "VR";
  cheio->nVol = "1-3";
  cheio->pesoL = V(10.5);
  cheio->pesoB = V(11.25);
  cheio->lacres.New()->nLacre = "L1";
  cheio->lacres.New()->nLacre = "L2";
  nfe.transp.vol.New();  // a volume with no values is still written
  // An empty seal still produces lacres with an empty nLacre, plus the X34 alert.
  nfe.transp.vol.New()->lacres.New();
  TVolCollectionItem* longo = nfe.transp.vol.New();
  longo->qVol = 1;
  // Long enough to pass the maximum for esp. The text is reported but not cut, so all 61
  // characters must appear in both the XML and the alert.
  longo->esp = std::string(61, 'E');
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarVol(); });
  EXPECT_EQ(r.xml,
            "<vol><qVol>3</qVol><esp>CAIXA</esp><marca>VR</marca><nVol>1-3</nVol><pesoL>10.500</pesoL>"
            "<pesoB>11.250</pesoB><lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres></vol>"
            "<vol><qVol>0</qVol></vol>"
            "<vol><qVol>0</qVol><lacres><nLacre/></lacres></vol>"
            "<vol><qVol>1</qVol><esp>" +
                std::string(61, 'E') + "</esp></vol>");
  // Alerts follow the order of the volumes: the seal of the third comes before the text of the
  // fourth.
  EXPECT_EQ(r.alertas, "X34|nLacre|Número dos Lacres|Nenhum valor informado\n"
                       "X28|esp|Espécie dos volumes transportados|Tamanho maior que o máximo permitido [" +
                           std::string(61, 'E') + "]\n");
}

// ---- cobr ----

struct Parcela {
  // One instalment as the table gives it; a dVenc of 0 stands for no date.
  const char* nDup;
  TDateTime dVenc;
  double vDup;
};

// camposFatObrigatorios matters together with the version: the option has an effect in 4.00 and is
// ignored in 3.10.
struct CobrCaso {
  const char* nome;
  double versao;
  bool camposFatObrigatorios;
  TFat fat;
  std::vector<Parcela> parcelas;
  const char* xml;
  const char* alertas;
};

// kCobr copies these dates while it is being initialised, so they have to be defined before it.
const TDateTime kVenc1 = EncodeDate(2024, 6, 10);
const TDateTime kVenc2 = EncodeDate(2024, 7, 10);

// An invoice whose number is blank and whose amounts are zero counts as absent. In 4.00 with the
// option on, any invoice data brings out all four fat tags, and a missing nFat alerts; otherwise
// the empty ones are left out silently. For instalments, 4.00 writes empty nDup and dVenc tags
// with alerts, while 3.10 omits them. vDup is written even when zero, and instalment numbers are
// not padded: "1" stays "1".
const CobrCaso kCobr[] = {
    {"nada", 4, true, {}, {}, "(ausente)", ""},
    {"fatura em branco", 4, true, {"   ", {}, {}, {}}, {}, "(ausente)", ""},
    {"3.10 so parcelas",
     3.1,
     true,
     {},
     {{"001", kVenc1, 50}, {"", 0, 0}},
     "<cobr><dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>50.00</vDup></dup><dup><vDup>0.00</vDup></dup>"
     "</cobr>",
     ""},
    {"4.00 so parcelas",
     4,
     true,
     {},
     {{"001", kVenc1, 50}, {"", 0, 0}},
     "<cobr><dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>50.00</vDup></dup><dup><nDup/><dVenc/>"
     "<vDup>0.00</vDup></dup></cobr>",
     "Y08|nDup|Número da duplicata|Nenhum valor informado\nY09|dVenc|Data de vencimento|Nenhum valor informado\n"},
    {"numero da parcela como esta",
     4,
     true,
     {},
     {{"1", kVenc1, 10}, {"2", kVenc2, 10}},
     "<cobr><dup><nDup>1</nDup><dVenc>2024-06-10</dVenc><vDup>10.00</vDup></dup><dup><nDup>2</nDup>"
     "<dVenc>2024-07-10</dVenc><vDup>10.00</vDup></dup></cobr>",
     ""},
    {"4.00 campos obrigatorios, so nFat",
     4,
     true,
     {"F1", {}, {}, {}},
     {},
     "<cobr><fat><nFat>F1</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat></cobr>",
     ""},
    {"4.00 campos opcionais, so nFat", 4, false, {"F1", {}, {}, {}}, {}, "<cobr><fat><nFat>F1</nFat></fat></cobr>",
     ""},
    {"3.10 ignora a opcao", 3.1, true, {"F1", {}, {}, {}}, {}, "<cobr><fat><nFat>F1</nFat></fat></cobr>", ""},
    {"4.00 sem nFat",
     4,
     true,
     {"", V(100), {}, V(100)},
     {},
     "<cobr><fat><nFat/><vOrig>100.00</vOrig><vDesc>0.00</vDesc><vLiq>100.00</vLiq></fat></cobr>",
     "Y03|nFat|Número da fatura|Nenhum valor informado\n"},
    {"so o desconto", 4, false, {"", {}, V(5), {}}, {}, "<cobr><fat><vDesc>5.00</vDesc></fat></cobr>", ""},
    {"fatura e parcelas",
     4,
     true,
     {"F9", V(100), V(10), V(90)},
     {{"001", kVenc1, 45}, {"002", kVenc2, 45}},
     "<cobr><fat><nFat>F9</nFat><vOrig>100.00</vOrig><vDesc>10.00</vDesc><vLiq>90.00</vLiq></fat>"
     "<dup><nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>45.00</vDup></dup>"
     "<dup><nDup>002</nDup><dVenc>2024-07-10</dVenc><vDup>45.00</vDup></dup></cobr>",
     ""},
};

TEST(GerarCobrTest, FaturaEParcelasPorLeiaute) {
  for (const auto& c : kCobr) {
    TNFe nfe;
    PreencherNota(nfe, c.versao);
    nfe.cobr.fat = c.fat;
    for (const Parcela& p : c.parcelas) *nfe.cobr.dup.New() = {p.nDup, p.dVenc, V(p.vDup)};
    // The false is validarInscricoes, passed just to reach the last parameter.
    const Resultado r =
        Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarCobr(); }, false, c.camposFatObrigatorios);
    EXPECT_EQ(r.xml, c.xml) << c.nome;
    EXPECT_EQ(r.alertas, c.alertas) << c.nome;
  }
}

TEST(GerarDupTest, LimiteDe120AlertaDepoisDasParcelas) {
  // The maximum is 120, so 121 is the first count that raises the limit alert. The surplus
  // instalment is still written.
  for (int quantidade : {120, 121}) {
    TNFe nfe;
    PreencherNota(nfe, 4);
    // Numbers and dates are filled so that no instalment alerts by itself, apart from the last
    // one, which is cleared below.
    for (int i = 0; i < quantidade; ++i) *nfe.cobr.dup.New() = {std::to_string(i + 1), kVenc1, V(1)};
    nfe.cobr.dup[quantidade - 1]->nDup = "";  // the last one's alert comes before the limit's
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarDup(); });
    EXPECT_EQ(Contar(r.xml, "<dup>"), quantidade);
    std::string esperado = "Y08|nDup|Número da duplicata|Nenhum valor informado\n";
    // Here the limit alert comes after those of the instalments, the reverse of the trailers,
    // where it comes first.
    if (quantidade > 120) esperado += std::string("Y07|dup|Numero do item|") + kLimite + "120\n";
    EXPECT_EQ(r.alertas, esperado) << quantidade;
  }
}

// ---- pag ----

struct Pagamento {
  // The first three members have no default and are given in every row. The others default to
  // empty, so a row can stop early.
  IP indPag;
  FP tPag;
  double vPag;
  const char* xPag = "";
  TDateTime dPag = 0;
  const char* CNPJPag = "";
  const char* UFPag = "";
};

// For 4.00, xml is one pag element; for 3.10 it is the pag elements joined together, or an empty
// string when there is none.
struct PagCaso {
  const char* nome;
  double versao;
  std::vector<Pagamento> pagamentos;
  double vTroco;
  const char* xml;
  const char* alertas;
};

// Layout 4.00 writes one pag even without payments, with a detPag for each payment and vTroco at
// the end when it is not zero. Layout 3.10 writes one pag per payment and drops both indPag and
// vTroco, so the change of 5 disappears there. ipNenhum omits indPag. A UFPag without CNPJPag
// forces an empty CNPJPag tag and an alert.
const PagCaso kPag[] = {
    {"4.00 sem pagamentos", 4, {}, 0, "<pag/>", ""},
    {"4.00 so troco", 4, {}, 5, "<pag><vTroco>5.00</vTroco></pag>", ""},
    {"4.00 dois pagamentos e troco",
     4,
     {{IP::ipVista, FP::fpDinheiro, 50}, {IP::ipNenhum, FP::fpPagamentoInstantaneo, 20}},
     2.5,
     "<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag>50.00</vPag></detPag><detPag><tPag>17</tPag>"
     "<vPag>20.00</vPag></detPag><vTroco>2.50</vTroco></pag>",
     ""},
    {"4.00 a prazo, outros, com data e CNPJ do pagamento",
     4,
     {{IP::ipPrazo, FP::fpOutro, 30, "CASHBACK", EncodeDate(2024, 5, 10), "11222333000181", "SP"}},
     0,
     "<pag><detPag><indPag>1</indPag><tPag>99</tPag><xPag>CASHBACK</xPag><vPag>30.00</vPag>"
     "<dPag>2024-05-10</dPag><CNPJPag>11222333000181</CNPJPag><UFPag>SP</UFPag></detPag></pag>",
     ""},
    {"4.00 so a UF do pagamento",
     4,
     {{IP::ipNenhum, FP::fpCartaoCredito, 10, "", 0, "", "SP"}},
     0,
     "<pag><detPag><tPag>03</tPag><vPag>10.00</vPag><CNPJPag/><UFPag>SP</UFPag></detPag></pag>",
     "YA03c|CNPJPag|CNPJ Transacional do Pagamento|Nenhum valor informado\n"},
    {"3.10 um pag por pagamento, sem indPag nem troco",
     3.1,
     {{IP::ipVista, FP::fpDinheiro, 50}, {IP::ipPrazo, FP::fpCartaoDebito, 20}},
     5,
     "<pag><tPag>01</tPag><vPag>50.00</vPag></pag><pag><tPag>04</tPag><vPag>20.00</vPag></pag>",
     ""},
    {"3.10 sem pagamentos", 3.1, {}, 5, "", ""},
    {"descricao curta", 4, {{IP::ipNenhum, FP::fpOutro, 1, "X"}}, 0,
     "<pag><detPag><tPag>99</tPag><xPag>X</xPag><vPag>1.00</vPag></detPag></pag>", ""},
};

TEST(GerarPagTest, PagamentosPorLeiaute) {
  for (const auto& c : kPag) {
    TNFe nfe;
    // Uses model 65, but the generator is called directly here; the test of the whole document
    // covers how the model decides whether pag appears.
    PreencherNota(nfe, c.versao, 65);
    // Copied field by field, because the collection item also has card fields that these rows
    // leave at their defaults.
    for (const Pagamento& p : c.pagamentos) {
      TpagCollectionItem* item = nfe.pag.New();
      item->indPag = p.indPag;
      item->tPag = p.tPag;
      item->vPag = V(p.vPag);
      item->xPag = p.xPag;
      item->dPag = p.dPag;
      item->CNPJPag = p.CNPJPag;
      item->UFPag = p.UFPag;
    }
    nfe.pag.vTroco = V(c.vTroco);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarPag(); });
    EXPECT_EQ(r.xml, c.xml) << c.nome;
    EXPECT_EQ(r.alertas, c.alertas) << c.nome;
  }
}

TEST(GerarPagTest, DadosDoCartao) {
  // tpIntegra decides whether card exists: when it is not informed, the group is dropped without
  // an alert even if everything else is filled. With it set, each empty field is omitted, and
  // bcNenhum omits tBand. A CNPJ of 13 digits is too short, yet it is written along with its
  // alert.
  const struct {
    const char* nome;
    TtpIntegra tpIntegra;
    const char* CNPJ;
    BC tBand;
    const char* cAut;
    const char* CNPJReceb;
    const char* idTermPag;
    const char* card;
    const char* alertas;
  } casos[] = {
      {"integracao nao informada", TtpIntegra::tiNaoInformado, "11222333000181", BC::bcVisa, "A1", "11222333000181",
       "T1", "", ""},
      {"integrado sem outros dados", TtpIntegra::tiPagIntegrado, "", BC::bcNenhum, "", "", "",
       "<card><tpIntegra>1</tpIntegra></card>", ""},
      {"nao integrado completo", TtpIntegra::tiPagNaoIntegrado, "11222333000181", BC::bcMasterCard, "AUT123",
       "12345678000195", "TERM-01",
       "<card><tpIntegra>2</tpIntegra><CNPJ>11222333000181</CNPJ><tBand>02</tBand><cAut>AUT123</cAut>"
       "<CNPJReceb>12345678000195</CNPJReceb><idTermPag>TERM-01</idTermPag></card>",
       ""},
      {"CNPJ curto", TtpIntegra::tiPagIntegrado, "1122233300018", BC::bcOutros, "", "", "",
       "<card><tpIntegra>1</tpIntegra><CNPJ>1122233300018</CNPJ><tBand>99</tBand></card>",
       "YA05|CNPJ|CNPJ(MF)|Tamanho menor que o mínimo permitido [1122233300018]\n"},
  };
  // Every card case runs in both layouts, and the same card text is expected in each.
  for (double versao : {4.0, 3.1}) {
    for (const auto& c : casos) {
      TNFe nfe;
      PreencherNota(nfe, versao, 65);
      TpagCollectionItem* p = nfe.pag.New();
      p->tPag = FP::fpCartaoCredito;
      p->vPag = V(10);
      p->tpIntegra = c.tpIntegra;
      p->CNPJ = c.CNPJ;
      p->tBand = c.tBand;
      p->cAut = c.cAut;
      p->CNPJReceb = c.CNPJReceb;
      p->idTermPag = c.idTermPag;
      const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarPag(); });
      const std::string pagamento = std::string("<tPag>03</tPag><vPag>10.00</vPag>") + c.card;
      // The payment content is identical; 4.00 wraps it in detPag inside pag, while 3.10 puts it
      // directly in pag.
      EXPECT_EQ(r.xml, versao >= 4 ? "<pag><detPag>" + pagamento + "</detPag></pag>" : "<pag>" + pagamento + "</pag>")
          << c.nome << " " << versao;
      EXPECT_EQ(r.alertas, c.alertas) << c.nome << " " << versao;
    }
  }
}

TEST(GerarPagTest, LimiteDe100Pagamentos) {
  for (double versao : {4.0, 3.1}) {
    // A hundred is the maximum, so 101 is the first count to alert, and all 101 payments are
    // written.
    for (int quantidade : {100, 101}) {
      TNFe nfe;
      PreencherNota(nfe, versao, 65);
      for (int i = 0; i < quantidade; ++i) {
        TpagCollectionItem* p = nfe.pag.New();
        p->tPag = FP::fpDinheiro;
        p->vPag = V(1);
      }
      const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarPag(); });
      // The tag to count depends on the layout: in 4.00 there is one pag whatever the number of
      // payments, so detPag is counted instead.
      EXPECT_EQ(Contar(r.xml, versao >= 4 ? "<detPag>" : "<pag>"), quantidade) << versao;
      // The description part is empty for this alert, hence the two bars in a row after pag.
      EXPECT_EQ(r.alertas, quantidade > 100 ? std::string("YA01|pag||") + kLimite + "100\n" : "")
          << versao << " " << quantidade;
    }
  }
}

// ---- in the document ----

TEST(GerarInfNFeTest, TransporteCobrancaEPagamentoNoDocumento) {
  // transp appears in every case, and cobr only when there is billing data. With the same two
  // payments, 4.00 writes one pag for both models, 3.10 writes none for model 55 and two for model
  // 65, 3.00 writes two for model 65, and 2.00 writes none.
  const struct {
    double versao;
    int modelo;
    bool comCobranca;
    const char* grupos;  // transp, cobr and pag in the order written, after the items
  } casos[] = {
      {4.0, 55, true, "det transp cobr pag"},  {4.0, 55, false, "det transp pag"},
      {4.0, 65, false, "det transp pag"},      {3.1, 55, true, "det transp cobr"},
      {3.1, 65, true, "det transp cobr pag pag"}, {3.0, 65, false, "det transp pag pag"},
      {2.0, 65, false, "det transp"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    PreencherNota(nfe, c.versao, c.modelo);
    nfe.det.New()->prod.nItem = 1;
    // Two payments are needed to tell one shared pag from one pag per payment.
    for (int i = 0; i < 2; ++i) {
      TpagCollectionItem* p = nfe.pag.New();
      p->tPag = FP::fpDinheiro;
      p->vPag = V(5);
    }
    if (c.comCobranca) *nfe.cobr.dup.New() = {"001", kVenc1, V(10)};
    TNFeXmlWriter w(nfe);
    w.GerarXml();
    const TVozuXmlNode* inf = w.Document().Root()->ChildNodes().Find("infNFe");
    ASSERT_NE(inf, nullptr);
    // Groups of other writers are left out of the comparison.
    const std::set<std::string> meus = {"det", "transp", "cobr", "pag"};
    // Repeated names are kept, so two pag elements read as "pag pag".
    std::string grupos;
    for (const TVozuXmlNode* filho : inf->ChildNodes())
      if (meus.count(filho->Name())) grupos += (grupos.empty() ? "" : " ") + filho->Name();
    EXPECT_EQ(grupos, c.grupos) << c.versao << " " << c.modelo;
  }
}

// ---- judged by the published layouts ----

void PreencherTransporteCompleto(TNFe& nfe, MF modalidade) {
  // Fills the vehicle with two trailers and leaves the wagon and the ferry empty; other schema
  // cases cover those one at a time.
  TTransp& t = nfe.transp;
  t.modFrete = modalidade;
  // The IE has to be valid for SP, because the schema test turns on ValidarInscricoes and stops at
  // the first alert.
  t.transporta = {"11222333000181", "TRANSPORTES LTDA", "110042490114", "RUA A, 10", "SAO PAULO", "SP"};
  t.retTransp = {V(100), V(80), V(12), V(9.6), "5353", 3550308};
  t.veicTransp = {"ABC1234", "SP", "RNTC1"};
  *t.reboque.New() = {"DEF5678", "MG", "RNTC2"};
  *t.reboque.New() = {"GHI9012", "RJ", ""};
  TVolCollectionItem* v = t.vol.New();
  v->qVol = 3;
  v->esp = "CAIXA";
  v->marca = "VR";
  v->nVol = "1-3";
  v->pesoL = V(10.5);
  v->pesoB = V(11.25);
  v->lacres.New()->nLacre = "L1";
  v->lacres.New()->nLacre = "L2";
  // A second volume with just a quantity checks that the layout accepts one without its optional
  // fields.
  t.vol.New()->qVol = 1;
}

// The amounts agree with each other: 100 less 10 gives 90, which the two instalments of 45 add up
// to. Without the invoice, just the instalments are written.
void PreencherCobranca(TNFe& nfe, bool comFatura) {
  if (comFatura) nfe.cobr.fat = {"F9", V(100), V(10), V(90)};
  *nfe.cobr.dup.New() = {"001", kVenc1, V(45)};
  *nfe.cobr.dup.New() = {"002", kVenc2, V(45)};
}

// preparar receives a note that PreencherNota has already filled and adds the groups of the case
// to it.
struct EsquemaCaso {
  const char* nome;
  const char* leiaute;
  double versao;
  int modelo;
  void (*preparar)(TNFe&);
};

// Each layout has a full case and at least one reduced case, to check both the optional fields and
// their absence.
const EsquemaCaso kEsquema[] = {
    {"4.00 completo", testes::kLeiaute400, 4, 55,
     [](TNFe& nfe) {
       PreencherTransporteCompleto(nfe, MF::mfProprioDestinatario);
       PreencherCobranca(nfe, true);
       TpagCollectionItem* p = nfe.pag.New();
       p->indPag = IP::ipPrazo;
       p->tPag = FP::fpCartaoCredito;
       p->xPag = "CARTAO";
       p->vPag = V(90);
       p->dPag = EncodeDate(2024, 5, 10);
       p->CNPJPag = "11222333000181";
       p->UFPag = "SP";
       p->tpIntegra = TtpIntegra::tiPagIntegrado;
       p->CNPJ = "12345678000195";
       p->tBand = BC::bcElo;
       p->cAut = "AUT123";
       p->CNPJReceb = "11222333000181";
       p->idTermPag = "TERM-01";
       // A second payment with no card data puts a detPag without card next to one that has it.
       TpagCollectionItem* q = nfe.pag.New();
       q->indPag = IP::ipVista;
       q->tPag = FP::fpDinheiro;
       q->vPag = V(20);
       nfe.pag.vTroco = V(10);
     }},
    {"4.00 vagao, carregador por CPF", testes::kLeiaute400, 4, 55,
     [](TNFe& nfe) {
       nfe.transp.modFrete = MF::mfContaTerceiros;
       // Eleven digits make this a CPF, and ISENTO must pass the IE check without an alert.
       nfe.transp.transporta = {"12345678909", "JOSE DA SILVA", "ISENTO", "", "", "MG"};
       nfe.transp.vagao = "VAGAO-77";
       PreencherCobranca(nfe, false);
       TpagCollectionItem* p = nfe.pag.New();
       // Even with nothing paid, the collection needs an item for pag to contain a detPag.
       p->tPag = FP::fpSemPagamento;
       p->vPag = V(0);
     }},
    {"4.00 balsa, fatura so com numero", testes::kLeiaute400, 4, 55,
     [](TNFe& nfe) {
       nfe.transp.modFrete = MF::mfSemFrete;
       nfe.transp.balsa = "BALSA-3";
       // The other invoice fields stay empty, and the test leaves CamposFatObrigatorios at the
       // writer's own default.
       nfe.cobr.fat.nFat = "F1";
       TpagCollectionItem* p = nfe.pag.New();
       p->tPag = FP::fpPagamentoInstantaneo;
       p->vPag = V(1);
     }},
    {"3.10 completo", testes::kLeiaute310, 3.1, 65,
     [](TNFe& nfe) {
       PreencherTransporteCompleto(nfe, MF::mfContaEmitente);
       PreencherCobranca(nfe, true);
       // indPag is not set, since 3.10 does not write it. The two payments here, 70 and 20, become
       // two separate pag groups.
       TpagCollectionItem* p = nfe.pag.New();
       p->tPag = FP::fpCartaoDebito;
       p->vPag = V(70);
       p->tpIntegra = TtpIntegra::tiPagNaoIntegrado;
       p->CNPJ = "12345678000195";
       p->tBand = BC::bcVisa;
       p->cAut = "AUT123";
       TpagCollectionItem* q = nfe.pag.New();
       q->tPag = FP::fpDinheiro;
       q->vPag = V(20);
     }},
    {"3.10 so parcelas e balsa", testes::kLeiaute310, 3.1, 65,
     [](TNFe& nfe) {
       nfe.transp.modFrete = MF::mfSemFrete;
       nfe.transp.balsa = "BALSA-3";
       PreencherCobranca(nfe, false);
       TpagCollectionItem* p = nfe.pag.New();
       p->tPag = FP::fpOutro;
       p->vPag = V(5);
     }},
};

TEST(TranspEsquemaTest, GruposValidosNosLeiautes) {
  // A single sandbox is shared by all cases and by every group validated in them.
  vero::testsupport::TToolSandbox caixa("nfe-transp");
  for (const auto& c : kEsquema) {
    TNFe nfe;
    PreencherNota(nfe, c.versao, c.modelo);
    c.preparar(nfe);
    TNFeXmlWriter w(nfe);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.Opcoes().ValidarInscricoes = true;
    // Each group is validated on its own, paired with the path that says where it belongs in the
    // layout.
    std::vector<std::pair<std::string, std::string>> grupos;  // path, xml
    grupos.emplace_back("transp", Xml(w.GerarTransp()));
    grupos.emplace_back("cobr", Xml(w.GerarCobr()));
    // GerarPag returns a list: one element in 4.00, one per payment in 3.10. Each element becomes
    // its own entry.
    for (const auto& pag : w.GerarPag()) grupos.emplace_back("pag", pag->OuterXml());
    std::string alertas;
    alertas += Alertas(w);
    // Alerts are checked before the schema, and a failure ends the whole test, not just the
    // current case.
    ASSERT_EQ(alertas, "") << c.nome;
    // Guards against validating too little: transp and cobr are two entries, plus one pag in 4.00
    // or one per payment in 3.10. The full 3.10 case therefore expects 2 + 2 = 4.
    ASSERT_EQ(grupos.size(), 2 + (c.versao >= 4 ? 1 : nfe.pag.Count())) << c.nome;
    for (const auto& [caminho, xml] : grupos) {
      const auto r = testes::ValidarGrupoNoEsquema(caixa, c.leiaute, caminho, xml);
      // Zero means the layout accepted the group. A rejection does not stop the loop, so the
      // remaining groups are still checked.
      EXPECT_EQ(r.exitCode, 0) << c.nome << " " << caminho << ": " << r.output << xml;
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfe
