// The WebFisco request in its two forms: the element order of each form
// against its list, the taker-location, header, instalment, item, optant,
// PIS/COFINS and net-amount rules as tables of cases, the 1.01 departures;
// the reader over a returned note and over our own request (write, read,
// write again), and bad input.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {
namespace {

// Pins the text the two request writers produce and the values the reader recovers from XML. The
// fixture supplies a base note, a test bends some of its fields, and Escrever serialises it so
// that Elementos can flatten the result into ordered names and "name=text" pairs, which Valor
// looks up. The last text and its alerts stay in the fixture until the next Escrever replaces
// them, so checks on them must come before another writing. The reading tests fill a fresh TNFSe
// from XML, and one chains both directions: write, read, write again.
const char* const kW = "TNFSeW_WebFisco";
const char* const kW101 = "TNFSeW_WebFisco101";
const char* const kR = "TNFSeR_WebFisco";

// Element names in document order, and the "name=text" of each; a bare
// element reads "name=" and is flagged when it carries an attribute.
struct TElementos {
  // Filled in step with pares, so index k means the same element in both lists; a repeated element
  // would appear twice.
  std::vector<std::string> nomes;
  std::vector<std::string> pares;
  int semTipo = 0;      // with content but no xsi:type
  int vazioComAtr = 0;  // bare but with an attribute
};
// Flattens the children of the request root into lists by scanning the serialised text, so the
// order checked is the one that would be sent.
TElementos Elementos(const std::string& xml) {
  TElementos e;
  // Matches either a bare element or one holding only text. The attribute part stops at a slash so
  // that it can't swallow the "/" of "<x/>", the text part stops at "<" so that a container
  // doesn't match, and \1 requires the closing tag to carry the same name.
  const std::regex re(R"(<([A-Za-z0-9_]+)((?: [^>/]*)?)(?:/>|>([^<]*)</\1>))");
  const size_t corpo = xml.find("<EnvNfe>");
  EXPECT_NE(corpo, std::string::npos) << xml.substr(0, 200);
  // EXPECT doesn't stop the function, and ASSERT can't be used where a value is returned, so the
  // missing root is left by hand. A root written with attributes also ends here, since the search
  // wants "<EnvNfe>" exactly.
  if (corpo == std::string::npos) return e;
  // "<EnvNfe>" is 8 characters long, so the scan starts just after it and the root isn't counted
  // among its own children.
  const std::string dentro = xml.substr(corpo + 8);
  for (auto it = std::sregex_iterator(dentro.begin(), dentro.end(), re); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    e.nomes.push_back(m[1]);
    e.pares.push_back(std::string(m[1]) + "=" + std::string(m[3]));
    const bool tipo = m[2].str().find("xsi:type=\"xsd:string\"") != std::string::npos;
    // Group 3 takes part only in the open-and-close form, which tells "<x></x>" (matched, empty)
    // from "<x/>" (not matched). Only real text needs the xsd:string type.
    if (m[3].matched && !m[3].str().empty() && !tipo) ++e.semTipo;
    if (!m[3].matched && !m[2].str().empty()) ++e.vazioComAtr;
  }
  return e;
}
// Gives the text of the first element with that name. An empty string means the element is there
// without text, while "(nenhum)" means it isn't there at all; the tests rely on that difference.
std::string Valor(const TElementos& e, const std::string& nome) {
  // The "=" is part of the compared prefix, so asking for "val" doesn't stop at "valtrib=" or
  // "val1=".
  for (const std::string& p : e.pares)
    if (p.compare(0, nome.size() + 1, nome + "=") == 0) return p.substr(nome.size() + 1);
  return "(nenhum)";
}

// Builds the expected order of the first form. Production opens with the two credentials and the
// other environment leaves them out: 203 names against 201.
std::vector<std::string> OrdemPrimeira(bool producao) {
  std::vector<std::string> r;
  if (producao) r = {"usuario", "pass"};
  for (const char* n : {"prf", "usr", "ctr", "cnpjcpfnif", "cnpjcpfnifnome", "ie", "im", "lgr", "num", "cpl", "bai",
                        "cid", "est", "cep", "fon", "mail", "dataemissao", "localestab", "nifinf", "nifmotivo",
                        "pais", "epr"})
    r.push_back(n);
  // Instalments are grouped by number: f1n, f1d, f1v, then f2n. Only six are placed here; numbers
  // 7 to 12 close the list.
  for (int k = 1; k <= 6; ++k)
    for (const char* s : {"n", "d", "v"}) r.push_back("f" + std::to_string(k) + s);
  // Items are grouped by field instead: item1, item2, item3, then aliq1. Swapping the two loops
  // would give another order and fail the comparison.
  for (const char* p : {"item", "aliq", "val"})
    for (int k = 1; k <= 3; ++k) r.push_back(p + std::to_string(k));
  for (const char* n : {"codnbs", "clatribscbs", "sittribpiscofins", "tipretpiscofins", "loc", "impret", "txt",
                        "impfederal", "impestadual", "impmunicipal", "val", "valtrib", "iss", "issret", "issrec",
                        "liqpag", "desci", "desco", "binss", "birrf", "bcsll", "airrf", "irrf", "acsll", "csll",
                        "ainss", "inss", "bpis", "apis", "pis", "bcofins", "acofins", "cofins"})
    r.push_back(n);
  // Items 4 to 8 continue the numbering far from the first three, after the tax amounts, so the
  // eight items are not one contiguous block.
  for (const char* p : {"item", "aliq", "val"})
    for (int k = 4; k <= 8; ++k) r.push_back(p + std::to_string(k));
  for (const char* p : {"iteser", "alqser", "valser"})
    for (int k = 1; k <= 8; ++k) r.push_back(p + std::to_string(k));
  for (const char* n :
       {"paisloc", "ssrecbr", "ssusr", "ssanexo", "ssdtini", "percded", "per2", "infobrasopcao", "infobrascodobra",
        "infobrasim", "ccib", "infobrascep", "infobrasmunicipio", "infobrasufproviciaregiao", "infobraslogradouro",
        "infobrasnumero", "infobrascomplemento", "infobrasbairro", "infoatividadeeventoopcao",
        "infoatividadeeventodatainicial", "infoatividadeeventodatafinal", "infoatividadeeventodescricao",
        "infoatividadeeventoidentificacao", "infoatividadeeventocep", "infoatividadeeventomunicipio",
        "infoatividadeeventoufregiaoestado", "infoatividadeeventologradouro", "infoatividadeeventonumero",
        "infoatividadeeventocomplemento", "infoatividadeeventobairro", "infocomextmodoprest", "infocomextvinculo",
        "infocomextmoeda_codigo", "infocomextvlrmoeda", "infocomextmecprest", "infocomextmectomador",
        "vincopemovtempbens", "didsidadri", "reaverb", "compartdpsmdic"})
    r.push_back(n);
  // Here the number is the outer loop again: itemsac1, itemsaq1, itemsav1, itemsat1, then
  // itemsac2.
  for (int k = 1; k <= 5; ++k)
    for (const char* p : {"itemsac", "itemsaq", "itemsav", "itemsat"}) r.push_back(p + std::to_string(k));
  r.push_back("sslimite");
  r.push_back("descoutros");
  for (int k = 7; k <= 12; ++k)
    for (const char* s : {"n", "d", "v"}) r.push_back("f" + std::to_string(k) + s);
  return r;
}

// The production order of the second form, 99 names with a single item and no instalments. It
// isn't a subset of the first list in the same order: "im" comes before "ie", "cep" before "cid",
// and the phone is "fone" instead of "fon".
const std::vector<std::string> kOrdem101 = {
    "usuario", "pass", "prf", "usr", "ctr", "dataemissao", "localestab", "nifinf", "nifmotivo", "cnpjcpfnif",
    "cnpjcpfnifnome", "im", "ie", "lgr", "num", "cpl", "bai", "cep", "cid", "est", "pais", "epr", "fone", "mail",
    "paisloc", "loc", "txt", "impfederal", "impestadual", "impmunicipal", "item1", "aliq1", "impret", "val1",
    "codnbs", "clatribscbs", "sittribpiscofins", "tipretpiscofins", "bpis", "apis", "pis", "bcofins", "acofins",
    "cofins", "birrf", "airrf", "irrf", "bcsll", "acsll", "csll", "binss", "ainss", "inss", "desci", "desco",
    "descoutros", "per", "per2", "valtrib", "iss", "issret", "issrec", "liqpag", "ssusr", "ssanexo", "ssdtini",
    "infobrasopcao", "infobrascodobra", "infobrasim", "ccib", "infobrascep", "infobrasmunicipio",
    "infobrasufproviciaregiao", "infobraslogradouro", "infobrasnumero", "infobrascomplemento", "infobrasbairro",
    "infoatividadeeventoopcao", "infoatividadeeventodatainicial", "infoatividadeeventodatafinal",
    "infoatividadeeventodescricao", "infoatividadeeventoidentificacao", "infoatividadeeventocep",
    "infoatividadeeventomunicipio", "infoatividadeeventoufregiaoestado", "infoatividadeeventologradouro",
    "infoatividadeeventonumero", "infoatividadeeventocomplemento", "infoatividadeeventobairro",
    "infocomextmodoprest", "infocomextvinculo", "infocomextmoeda_codigo", "infocomextvlrmoeda",
    "infocomextmecprest", "infocomextmectomador", "vincopemovtempbens", "didsidadri", "reaverb", "compartdpsmdic"};

class WebFisco : public ::testing::Test {
 protected:
  // Fills the smallest note the tests share. Expected values across the tests depend on these
  // numbers, such as 100 for the service, 5 for the ISS and one item at 5%, so a change here
  // reaches many of them.
  static void Nota(TNFSe& n) {
    n.IdentificacaoRps.Numero = "15";
    n.DataEmissao = vero::rtl::EncodeDate(2026, 3, 4);
    n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
    n.Prestador.Endereco.CodigoMunicipio = "3509502";
    // The same municipality as the provider's address, which makes "loc" come out as "0000"; a
    // test that wants the code written changes this field.
    n.Servico.MunicipioIncidencia = 3509502;
    n.Servico.CodigoMunicipio = "3550308";
    n.Tomador.IdentificacaoTomador.CNPJCPF = "12345678909";
    n.Tomador.RazaoSocial = "Cliente";
    n.Tomador.Endereco.Endereco = "Rua A";
    n.Tomador.Endereco.xMunicipio = "Camp";
    n.Tomador.Endereco.CodigoMunicipio = "3509";
    n.Tomador.Endereco.UF = "SP";
    n.Tomador.Endereco.CEP = "13010-000";
    n.Tomador.Contato.Telefone = "1932345678";
    n.Servico.Valores.ValorServicos = 100;
    n.Servico.Valores.ValorIss = 5;
    auto* i = n.Servico.ItemServico.New();
    i->ItemListaServico = "01.07";
    i->Aliquota = 5;
    i->ValorUnitario = 100;
    i->Descricao = "Suporte";
  }
  // Writes the note with the named writer class and returns its elements, leaving the raw text in
  // ultimo and the alerts in alertas. The writer holds a pointer to the caller's note, not a copy,
  // and production is the default environment.
  TElementos Escrever(const char* classe, TNFSe& n, bool producao = true) {
    auto w = CriarEscritorProprio(prov, classe);
    EXPECT_NE(w, nullptr);
    // With no writer the result is empty and ultimo still holds the text of the previous call.
    if (!w) return {};
    w->NFSe = &n;
    w->Ambiente = producao ? VozuDFeConversao::TVozuTipoAmbiente::taProducao
                           : VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    w->WSUser = "user1";
    w->WSSenha = "senha1";
    w->CNPJPrefeitura = "46523015000135";
    EXPECT_TRUE(w->GerarXml());
    ultimo = w->Document().SaveToXml();
    alertas = Alertas(*w);
    return Elementos(ultimo);
  }
  TProvedorProprios prov;
  std::string ultimo, alertas;
};

TEST_F(WebFisco, OrdemDosElementosDasDuasFormas) {
  for (bool producao : {true, false}) {
    SCOPED_TRACE(producao);
    TNFSe n;
    Nota(n);
    const TElementos e = Escrever(kW, n, producao);
    EXPECT_EQ(e.nomes, OrdemPrimeira(producao));
    // 2 credentials, 22 header names, 18 for six instalments, 9 for three items, 33 taxes, 15 and
    // 24 for the remaining item groups, 40 details, 20 for itemsa*, 2 single names and 18 for the
    // last instalments add up to 203.
    EXPECT_EQ(e.nomes.size(), producao ? 203u : 201u);
    EXPECT_EQ(e.semTipo, 0);
    EXPECT_EQ(e.vazioComAtr, 0);
    // Outside production the city hall's CNPJ is replaced by zeros in the same mask, whatever the
    // writer was given.
    EXPECT_EQ(Valor(e, "prf"), producao ? "46.523.015/0001-35" : "00.000.000/0000-00");
    EXPECT_EQ(Valor(e, "usr"), "11.222.333/0001-81");
    EXPECT_EQ(Valor(e, "usuario"), producao ? "user1" : "(nenhum)");
    // Must stay ahead of the 1.01 writing below, which replaces ultimo.
    EXPECT_EQ(ultimo.find("xmlns"), std::string::npos);
    TNFSe m;
    Nota(m);
    std::vector<std::string> esperado = kOrdem101;
    // Drops "usuario" and "pass", the first two names, from a copy, because the shared list is
    // constant and the other pass needs it whole.
    if (!producao) esperado.erase(esperado.begin(), esperado.begin() + 2);
    const TElementos e101 = Escrever(kW101, m, producao);
    EXPECT_EQ(e101.nomes, esperado);
    EXPECT_EQ(e101.semTipo, 0);
    EXPECT_EQ(e101.vazioComAtr, 0);
  }
}

TEST_F(WebFisco, LocalDoTomador) {
  // The country text picks one of three locations. Brazil is recognised in either spelling, with
  // spaces and any case ignored; an empty country gives NAOINFORMADO and blanks the document and
  // city; the rest is EXTERIOR. Abroad, a two-letter code is written in capitals ("us" becomes
  // "US"), while "ARGENTINA" leaves "pais" empty.
  const struct {
    const char* pais;
    const char* nif;
    const char* local;
    const char* doc;
    const char* cid;
    const char* nifinf;
    const char* motivo;
    const char* paisEsc;
    const char* epr;
  } casos[] = {
      {"  brazil ", "", "BR", "123.456.789-09", "Camp", "", "", "", ""},
      {"Brasil", "", "BR", "123.456.789-09", "Camp", "", "", "", ""},
      {"", "", "NAOINFORMADO", "", "", "", "", "", ""},
      {"us", "AB123456", "EXTERIOR", "AB123456", "", "1", "", "US", "SP"},
      {"US", "  ", "EXTERIOR", "", "", "0", "1", "US", "SP"},
      {"ARGENTINA", "X1", "EXTERIOR", "X1", "", "1", "", "", "SP"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    TNFSe n;
    Nota(n);
    n.Tomador.Endereco.xPais = c.pais;
    n.Tomador.IdentificacaoTomador.NIF = c.nif;
    // Set in each case, yet it reaches "nifmotivo" only where the taker is abroad and the NIF is
    // blank: "  " gives nifinf 0 and motive 1, "AB123456" gives nifinf 1 and no motive.
    n.Tomador.IdentificacaoTomador.cNaoNIF = TNaoNIF::tnnDispensado;
    const TElementos e = Escrever(kW, n);
    EXPECT_EQ(Valor(e, "localestab"), c.local);
    EXPECT_EQ(Valor(e, "cnpjcpfnif"), c.doc);
    EXPECT_EQ(Valor(e, "cid"), c.cid);
    // The same UF goes to "est" for a Brazilian taker and to "epr" for one abroad, so the two are
    // not filled together.
    EXPECT_EQ(Valor(e, "est"), std::string(c.local) == "BR" ? "SP" : "");
    EXPECT_EQ(Valor(e, "nifinf"), c.nifinf);
    EXPECT_EQ(Valor(e, "nifmotivo"), c.motivo);
    EXPECT_EQ(Valor(e, "pais"), c.paisEsc);
    EXPECT_EQ(Valor(e, "epr"), c.epr);
    // 1.01: the city code instead of its name.
    const TElementos e101 = Escrever(kW101, n);
    EXPECT_EQ(Valor(e101, "cid"), std::string(c.local) == "BR" ? "3509" : "");
    EXPECT_EQ(Valor(e101, "localestab"), c.local);
  }
}

TEST_F(WebFisco, ParcelasItensEVazios) {
  TNFSe n;
  Nota(n);
  // One instalment more than the six written, to show that the seventh is dropped. The second has
  // neither date nor value, and its fields must be bare elements instead of a zero date and
  // "0.00".
  for (int k = 1; k <= 7; ++k) {
    auto* p = n.CondicaoPagamento.Parcelas.New();
    p->Parcela = std::to_string(k) + "/7";
    p->DataVencimento = k == 2 ? 0 : vero::rtl::EncodeDate(2026, 4, k);
    p->Valor = k == 2 ? 0 : 10.5 * k;
  }
  const TElementos e = Escrever(kW, n);
  EXPECT_EQ(Valor(e, "f1n"), "1/7");
  EXPECT_EQ(Valor(e, "f1d"), "01/04/2026");
  EXPECT_EQ(Valor(e, "f1v"), "10.50");
  EXPECT_EQ(Valor(e, "f2n"), "2/7");
  EXPECT_EQ(Valor(e, "f2d"), "");
  EXPECT_EQ(Valor(e, "f2v"), "");
  EXPECT_EQ(Valor(e, "f6n"), "6/7");
  // The seventh doesn't overflow into f7n either, which stays empty in the next check.
  EXPECT_EQ(ultimo.find("7/7"), std::string::npos);
  for (const char* v : {"f7n", "f9d", "f12v", "item2", "item3", "item4", "item8", "percded", "itemsat5"})
    EXPECT_EQ(Valor(e, v), "") << v;
  EXPECT_EQ(Valor(e, "item1"), "01.07");
  EXPECT_EQ(Valor(e, "aliq1"), "5.00");
  EXPECT_EQ(Valor(e, "val1"), "100.00");
  // Unused items are uneven on purpose: the code is blank, but rate and value are still written as
  // zero.
  for (const char* v : {"aliq2", "val3", "aliq4", "val8", "alqser2", "valser8"}) EXPECT_EQ(Valor(e, v), "0.00") << v;
  EXPECT_EQ(Valor(e, "dataemissao"), "04/03/2026");
  EXPECT_EQ(Valor(e, "sslimite"), "NAO");
  EXPECT_EQ(Valor(e, "loc"), "0000");
  EXPECT_EQ(Valor(e, "cep"), "13010000");
  // Read before the next Escrever, which replaces the alerts.
  EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos);
  // The service now falls in a municipality other than the provider's 3509502, so its code is
  // written out in place of "0000".
  n.Servico.MunicipioIncidencia = 3550308;
  EXPECT_EQ(Valor(Escrever(kW, n), "loc"), "3550308");
}

TEST_F(WebFisco, OptanteENaoOptante) {
  for (bool optante : {true, false}) {
    SCOPED_TRACE(optante);
    TNFSe n;
    Nota(n);
    n.OptanteSimplesNacional = optante ? TnfseSimNao::snSim : TnfseSimNao::snNao;
    // Written without the dot and paired with a rate of 2 so that iteser1 and alqser1 can be told
    // from the item's own "01.07" and 5: they must come from the service.
    n.Servico.ItemListaServico = "0107";
    n.Servico.Valores.Aliquota = 2;
    n.Prestador.ValorReceitaBruta = 1234.5;
    n.Prestador.Anexo = "III";
    n.Prestador.DataInicioAtividade = vero::rtl::EncodeDate(2020, 1, 2);
    n.Servico.Valores.totTrib.pTotTribFed = 4.5;
    n.Servico.Valores.totTrib.pTotTribEst = 1;
    n.Servico.Valores.totTrib.pTotTribMun = 2.25;
    const TElementos e = Escrever(kW, n);
    EXPECT_EQ(Valor(e, "iteser1"), optante ? "0107" : "");
    EXPECT_EQ(Valor(e, "alqser1"), optante ? "2.00" : "0.00");
    EXPECT_EQ(Valor(e, "valser1"), optante ? "100.00" : "0.00");
    EXPECT_EQ(Valor(e, "ssrecbr"), optante ? "1234.50" : "0.00");
    EXPECT_EQ(Valor(e, "ssusr"), optante ? "SIM" : "NAO");
    EXPECT_EQ(Valor(e, "ssanexo"), optante ? "III" : "");
    EXPECT_EQ(Valor(e, "ssdtini"), optante ? "02/01/2020" : "");
    // The three percentages are set on the note, yet the first form doesn't write them: blank for
    // an optant, zero otherwise.
    for (const char* t : {"impfederal", "impestadual", "impmunicipal"}) EXPECT_EQ(Valor(e, t), optante ? "" : "0.00");
    const TElementos e101 = Escrever(kW101, n);
    // The second form turns this round: an optant gets zeros and a non-optant the percentages
    // themselves, 4.5 becoming "4.50".
    EXPECT_EQ(Valor(e101, "impfederal"), optante ? "0.00" : "4.50");
    EXPECT_EQ(Valor(e101, "impestadual"), optante ? "0.00" : "1.00");
    EXPECT_EQ(Valor(e101, "impmunicipal"), optante ? "0.00" : "2.25");
  }
}

TEST_F(WebFisco, PisCofinsELiquido) {
  // The net amount is 100 less the 3 of ISS withheld and the discount: 97, then 0 with a discount
  // of 97 and -53 with 150. The PIS of 0.65 isn't taken off. A negative net is written as it is,
  // but the INSS, IRRF and CSLL bases repeat the net only when it is above zero.
  const struct {
    const char* caso;
    TCSTPis cst;
    double descontos;
    const char* sit;
    const char* apis;
    const char* liq;
    const char* binss;
  } casos[] = {
      {"cst vazio", TCSTPis::cstPisVazio, 0, "00", "", "97.00", "97.00"},
      {"cst 01", TCSTPis::cstPis01, 0, "01", "0.65", "97.00", "97.00"},
      {"liquido zero", TCSTPis::cstPisVazio, 97, "00", "", "0.00", ""},
      {"liquido negativo", TCSTPis::cstPisVazio, 150, "00", "", "-53.00", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Nota(n);
    TValores& v = n.Servico.Valores;
    v.CSTPis = c.cst;
    v.AliquotaPis = 0.65;
    v.ValorPis = 0.65;
    v.ValorIssRetido = 3;
    v.DescontoIncondicionado = c.descontos;
    v.BaseCalculoPISCOFINS = 90;
    const TElementos e = Escrever(kW, n);
    EXPECT_EQ(Valor(e, "sittribpiscofins"), c.sit);
    EXPECT_EQ(Valor(e, "apis"), c.apis);
    // Without a CST the PIS and COFINS fields are bare. With one, the first form writes the base
    // as "0.00" even though the note carries 90; the second form writes "90.00".
    EXPECT_EQ(Valor(e, "bpis"), std::string(c.apis).empty() ? "" : "0.00");
    EXPECT_EQ(Valor(e, "cofins"), std::string(c.apis).empty() ? "" : "0.00");
    EXPECT_EQ(Valor(e, "liqpag"), c.liq);
    for (const char* b : {"binss", "birrf", "bcsll"}) EXPECT_EQ(Valor(e, b), c.binss) << b;
    // ISS of 5 less the 3 withheld.
    EXPECT_EQ(Valor(e, "issrec"), "2.00");
    const TElementos e101 = Escrever(kW101, n);
    EXPECT_EQ(Valor(e101, "bpis"), std::string(c.apis).empty() ? "" : "90.00");
    EXPECT_EQ(Valor(e101, "liqpag"), c.liq);
    // The second form doesn't derive this base from the net amount; it comes from tribFed.vBCPCP,
    // which is unset here.
    EXPECT_EQ(Valor(e101, "binss"), "");
  }
}

TEST_F(WebFisco, Versao101Particularidades) {
  TNFSe n;
  Nota(n);
  // Two more items, coded 02.01 and 03.01, which the second form must ignore: it writes only the
  // first.
  for (int k = 2; k <= 3; ++k) {
    auto* i = n.Servico.ItemServico.New();
    i->ItemListaServico = "0" + std::to_string(k) + ".01";
    i->ValorUnitario = k;
  }
  n.Servico.ComExterior.vincPrest = TvincPrest::vpDesconhecido;
  n.Servico.ComExterior.mdic = 2;
  n.ConstrucaoCivil.Cib = 1234;
  n.Servico.Valores.DescontoIncondicionado = 0;
  n.Servico.Valores.tribFed.vBCPCP = 80;
  n.Servico.CodigoMunicipio = " ";
  TElementos e = Escrever(kW101, n);
  EXPECT_EQ(e.nomes.size(), 99u);
  EXPECT_EQ(Valor(e, "item1"), "01.07");
  EXPECT_EQ(ultimo.find("02.01"), std::string::npos);
  EXPECT_EQ(Valor(e, "infocomextvinculo"), "");
  EXPECT_EQ(Valor(e, "compartdpsmdic"), "");
  EXPECT_EQ(Valor(e, "infobrasopcao"), "");
  EXPECT_EQ(Valor(e, "ccib"), "");
  EXPECT_EQ(Valor(e, "desci"), "");
  EXPECT_EQ(Valor(e, "issret"), "");
  // Taken from vBCPCP, set to 80 above.
  EXPECT_EQ(Valor(e, "binss"), "80.00");
  EXPECT_EQ(Valor(e, "loc"), "0000");
  EXPECT_EQ(Valor(e, "fone"), "1932345678");
  // The first form writes ordinals and always the option.
  const TElementos e1 = Escrever(kW, n);
  EXPECT_EQ(Valor(e1, "infocomextvinculo"), "7");
  EXPECT_EQ(Valor(e1, "compartdpsmdic"), "2");
  // The CIB is padded with zeros to eight digits, 1234 becoming "00001234".
  EXPECT_EQ(Valor(e1, "ccib"), "00001234");
  EXPECT_EQ(Valor(e1, "infobrasopcao"), "0");
  // With the option on, the second form writes the construction data it left blank above. The link
  // and the mdic also move to values it accepts, so each is written as its number.
  n.ConstrucaoCivil.ObrasOpcao = 1;
  n.Servico.ComExterior.vincPrest = TvincPrest::vpFilial;
  n.Servico.ComExterior.mdic = 1;
  e = Escrever(kW101, n);
  EXPECT_EQ(Valor(e, "infobrasopcao"), "1");
  EXPECT_EQ(Valor(e, "ccib"), "00001234");
  EXPECT_EQ(Valor(e, "infocomextvinculo"), "5");
  EXPECT_EQ(Valor(e, "compartdpsmdic"), "1");
}

TEST_F(WebFisco, SemItensErroDeIndice) {
  // Both forms need at least one item. Without it the writing must throw and leave the document
  // without a root, so that no half-built request can be taken for a finished one.
  for (const char* classe : {kW, kW101}) {
    TNFSe n;
    Nota(n);
    n.Servico.ItemServico.Clear();
    auto w = CriarEscritorProprio(prov, classe);
    w->NFSe = &n;
    EXPECT_ANY_THROW(w->GerarXml()) << classe;
    EXPECT_EQ(w->Document().Root(), nullptr) << classe;
  }
}

TEST_F(WebFisco, LeNotaDevolvida) {
  TNFSe n;
  ASSERT_TRUE(RegistroLido(prov, kR, n, RegistroFixtura("webfisco-nfse.xml")));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "3021");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", n.DataEmissao), "2026-03-14 10:20:30");
  EXPECT_EQ(n.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.InfID.ID, "77");
  EXPECT_EQ(n.Link, "https://nota.example/ver?n=3021&c=AB12CD34");
  EXPECT_EQ(n.MotivoCancelamento, "Emitida em duplicidade");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Campinas");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.InscricaoMunicipal, "7890");
  // The first empty number ends the instalments.
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 2);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas.Items(0)->Parcela, "1/2");
  EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(0)->Valor, 75.5);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", n.CondicaoPagamento.Parcelas.Items(1)->DataVencimento),
            "2026-05-14");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 150);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 150);
  // The four retentions add up to 9.23, yet the net amount checked above is still 150: the reader
  // doesn't subtract them.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 0.98 + 4.5 + 1.5 + 2.25);
  EXPECT_DOUBLE_EQ(v.AliquotaIr, 1.5);
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Consultoria\r\nsegunda linha");
}

TEST_F(WebFisco, NossoPedidoLidoComoRpsEEscritoDeNovo) {
  TNFSe n;
  Nota(n);
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  n.Servico.ItemListaServico = "01.07";
  n.Servico.Valores.Aliquota = 5;
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  n.Servico.Valores.CSTPis = TCSTPis::cstPis01;
  n.Servico.Valores.AliquotaPis = 0.65;
  n.Servico.Valores.ValorPis = 0.65;
  // Rate and value are both set because only the rate survives the reading, which is the one
  // difference expected at the end.
  n.Servico.Valores.AliquotaIr = 1.5;
  n.Servico.Valores.ValorIr = 1.5;
  n.Servico.Valores.DescontoCondicionado = 1;
  n.Prestador.ValorReceitaBruta = 5000;
  n.Prestador.DataInicioAtividade = vero::rtl::EncodeDate(2020, 1, 2);
  n.Tomador.Endereco.xPais = "BR";
  n.Servico.xPais = "BR";
  // The ";" separates lines in the request; reading gives it back as CR LF.
  n.Servico.ItemServico.Items(0)->Descricao = "Linha um;linha dois";
  n.ConstrucaoCivil.CodigoObra = "OB1";
  n.ConstrucaoCivil.ObrasOpcao = 1;
  n.Servico.Evento.xNome = "Feira";
  n.Servico.ComExterior.nDI = "DI9";
  n.Servico.ComExterior.vincPrest = TvincPrest::vpColigada;
  auto* i2 = n.Servico.ItemServico.New();
  i2->ItemListaServico = "02.01";
  i2->Aliquota = 2;
  i2->ValorUnitario = 7;
  // The comma runs the writing first and then yields ultimo, which is copied here; the second
  // writing would otherwise overwrite the text being compared.
  const std::string primeiro = (Escrever(kW, n), ultimo);

  TNFSe lida;
  ASSERT_TRUE(RegistroLido(prov, kR, lida, primeiro));
  // The root is "EnvNfe", yet the request is read as an RPS and not as an issued note.
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.Prestador.IdentificacaoPrestador.CNPJCPF, "11.222.333/0001-81");
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CNPJCPF, "123.456.789-09");
  EXPECT_EQ(lida.Tomador.Contato.Telefone, "1932345678");
  EXPECT_EQ(lida.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(lida.Servico.Valores.CSTPis, TCSTPis::cstPis01);
  EXPECT_EQ(lida.OptanteSimplesNacional, TnfseSimNao::snSim);
  // The municipality code itself isn't recoverable: the writer had put "0000" in its place.
  EXPECT_EQ(lida.Servico.CodigoMunicipio, "0000");
  EXPECT_EQ(lida.Servico.ComExterior.vincPrest, TvincPrest::vpColigada);
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->Descricao, "Linha um\r\nlinha dois");
  EXPECT_DOUBLE_EQ(lida.Servico.ItemServico.Items(1)->ValorUnitario, 7);

  // Written again: what the reading leaves out (the prefecture's and our
  // own keys are the writer's; the taker's CEP stays digits) is all that
  // may change, and the reading keeps the note's values.
  lida.Tomador.IdentificacaoTomador.CNPJCPF = "12345678909";
  lida.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  lida.Prestador.Endereco.CodigoMunicipio = "x";  // "loc" read back as "0000"
  lida.Servico.MunicipioIncidencia = 0;
  lida.Tomador.Endereco.xPais = "BR";
  // Undoes the line break made by the reading, so that both requests carry the same description.
  lida.Servico.ItemServico.Items(0)->Descricao = "Linha um;linha dois";
  const std::string segundo = (Escrever(kW, lida), ultimo);
  const TElementos a = Elementos(primeiro), b = Elementos(segundo);
  std::vector<std::string> diferentes;
  // Pairs are compared by position, so an element out of place would show up as a run of
  // differences and not just one. Each entry shows the first text, then the second.
  for (size_t k = 0; k < a.pares.size() && k < b.pares.size(); ++k)
    if (a.pares[k] != b.pares[k]) diferentes.push_back(a.pares[k] + " | " + b.pares[k]);
  // Left out by the reader: the instalments are none here, "desco" is read,
  // "descoutros", "irrf" and "csll" are not; the net amount comes back.
  EXPECT_EQ(diferentes, (std::vector<std::string>{"irrf=1.50 | irrf="})) << segundo;
}

TEST_F(WebFisco, EntradaRuim) {
  // Adapts the reader to the shared checks: a new reader for each call, so nothing carries over
  // from one bad text to the next, with the flag choosing between the INI and XML entry points.
  TRegistroLer ler = [this](const std::string& texto, TNFSe& n, bool ini) {
    auto r = CriarLeitorProprio(prov, kR);
    r->NFSe = &n;
    r->SetArquivo(texto);
    return ini ? r->LerIni() : r->LerXml();
  };
  RegistroConfereEntradaRuim(ler);
  RegistroConfereCortes(ler, {"webfisco-nfse.xml"});
  // A text without "Nfe" is an RPS; the 1.01 name is the same reader.
  TNFSe n;
  ASSERT_TRUE(RegistroLido(prov, "TNFSeR_WebFisco101", n, "<Pedido><ctr>9</ctr><fon>1</fon></Pedido>"));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.IdentificacaoRps.Numero, "9");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
