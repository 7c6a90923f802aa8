// The receipt consult's request in its two forms, and the SOAP actions of
// the three exchanges held against the published WSDLs.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "documents/reinf/webservices/VozuReinfWebServices.h"
#include "documents/reinf/webservices/vknReinfConsulta.h"
#include "documents/tests/reinf/ReinfTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::reinf::consulta {
namespace {

using T = vknConversaoReinf::TTipoEventoReinf;

// The parameters every row below starts from.
void Preencher(TReinfConsulta& c) {
  // Fourteen digits, so the generators send it as type 1 with only its first eight, 06157250. The
  // R-2055 rows still expect all fourteen, as the acquirer's number.
  c.NrInsc = "06157250000116";
  c.PerApur = "2024-05";
  // One number serves several roles: the establishment in most events, the provider's
  // establishment in R-2020 and the producer in R-2055.
  c.NrInscEstab = "11222333000181";
  c.CnpjPrestador = "44555666000199";
  // Twelve digits on purpose: the length decides the type sent ahead of the number, so R-2020 ends
  // in 4/123456789012, where fourteen digits give type 1.
  c.NrInscTomador = "123456789012";
  c.NrInscBenef = "12345678909";
  c.CnpjFont = "77888999000100";
}

// Each address opens with the event code, the registration type and the shortened registration;
// the period and the event's own numbers follow where that event takes them. R-2070 and R-9000
// stop at the code, with not even the registration after it.
TEST(ReinfConsulta, RestAddressOfEachEventType) {

  struct {
    T tipo;
    std::string caminho;
  } casos[] = {
      {T::teR1000, "/R1000/1/06157250"},
      {T::teR1050, "/R1050/1/06157250"},
      {T::teR1070, "/R1070/1/06157250"},
      {T::teR2098, "/R2098/1/06157250/2024-05"},
      {T::teR2099, "/R2099/1/06157250/2024-05"},
      {T::teR4099, "/R4099/1/06157250/2024-05"},
      {T::teR2010, "/R2010/1/06157250/2024-05/1/11222333000181/44555666000199"},
      {T::teR2020, "/R2020/1/06157250/2024-05/11222333000181/4/123456789012"},
      {T::teR2030, "/R2030/1/06157250/2024-05/11222333000181"},
      {T::teR2040, "/R2040/1/06157250/2024-05/11222333000181"},
      {T::teR2050, "/R2050/1/06157250/2024-05/11222333000181"},
      {T::teR3010, "/R3010/1/06157250/2024-05/11222333000181"},
      {T::teR2055, "/R2055/1/06157250/2024-05/1/06157250000116/1/11222333000181"},
      {T::teR2060, "/R2060/1/06157250/2024-05/1/11222333000181"},
      {T::teR4040, "/R4040/1/06157250/2024-05/1/11222333000181"},
      {T::teR4010, "/R4010/1/06157250/2024-05/1/11222333000181/12345678909"},
      {T::teR4020, "/R4020/1/06157250/2024-05/1/11222333000181/12345678909"},
      {T::teR4080, "/R4080/1/06157250/2024-05/1/11222333000181/77888999000100"},
      {T::teR2070, "/R2070"},
      {T::teR9000, "/R9000"},
  };
  for (const auto& caso : casos) {
    // A fresh object per row, because generating rewrites the registration fields and one row's
    // result would otherwise feed the next.
    TReinfConsulta c;
    Preencher(c);
    c.TipoEvento = caso.tipo;
    std::string url = "https://h/consulta/reciboevento";
    // The XML is built first on the same object, so the rows also hold that this leaves the
    // address intact: R-2055 must still find the full 06157250000116 afterwards.
    c.GerarXML();
    // The path is appended to what the string already holds, so the base address has to be there
    // before the call.
    c.GerarURL(url);
    EXPECT_EQ(url, "https://h/consulta/reciboevento" + caso.caminho) << caso.caminho;
  }
}

// With no beneficiary the address does not merely lose its last segment: a literal one naming the
// absence goes in right after the event code, ahead of the registration type.
TEST(ReinfConsulta, BeneficiaryEventsWithoutBeneficiary) {
  for (auto [tipo, esperado] : {std::pair{T::teR4010, "/R4010/semCpfBeneficiario/1/06157250/2024-05/1/11222333000181"},
                                std::pair{T::teR4020, "/R4020/semCnpjBeneficiario/1/06157250/2024-05/1/11222333000181"}}) {
    TReinfConsulta c;
    Preencher(c);
    c.NrInscBenef.clear();
    c.TipoEvento = tipo;
    std::string url;
    c.GerarURL(url);
    EXPECT_EQ(url, esperado);
  }
}

// Types follow from length. An establishment of 14 digits gives type 1 for both establishment and
// producer; one of 12 gives 4 and 2. The eight-digit row stands for a registration already
// shortened by an earlier call, which must stay type 1 and unchanged.
TEST(ReinfConsulta, RegistrationKindsAndTheKeptFullNumber) {
  struct {
    std::string nrInsc, nrInscEstab, tpInsc, nrInscDepois, tpInscEstab, tpInscProd;
  } casos[] = {
      {"06157250000116", "11222333000181", "1", "06157250", "1", "1"},
      {"12345678909", "112223330001", "2", "12345678909", "4", "2"},
      {"06157250", "11222333000181", "1", "06157250", "1", "1"},
  };
  // Shared by all rows on purpose: the first sets the full number and the later two must leave it
  // alone. Declared inside the loop, the last check would have nothing kept to find.
  TReinfConsulta c;
  for (const auto& caso : casos) {
    c.NrInsc = caso.nrInsc;
    c.NrInscEstab = caso.nrInscEstab;
    std::string url;
    c.GerarURL(url);
    EXPECT_EQ(c.TpInsc, caso.tpInsc);
    EXPECT_EQ(c.NrInsc, caso.nrInscDepois);
    EXPECT_EQ(c.TpInscEstab, caso.tpInscEstab);
    EXPECT_EQ(c.TpInscProd, caso.tpInscProd);
    // Only a 14-digit registration replaces the full number.
    EXPECT_EQ(c.NrInscAdq, "06157250000116");
  }
}

// Unlike its REST address, R-2070 carries the registration here.
TEST(ReinfConsulta, SoapFieldsOfTheEventType) {
  struct {
    T tipo;
    std::string campos;
  } casos[] = {
      {T::teR1000, "<v1:tipoEvento>1000</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc><v1:nrInsc>06157250</v1:nrInsc>"},
      {T::teR2070, "<v1:tipoEvento>2070</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc><v1:nrInsc>06157250</v1:nrInsc>"},
      {T::teR2055,
       "<v1:tipoEvento>2055</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc><v1:nrInsc>06157250</v1:nrInsc>"
       "<v1:perApur>2024-05</v1:perApur><v1:tpInscAdq>1</v1:tpInscAdq><v1:nrInscAdq>06157250000116</v1:nrInscAdq>"
       "<v1:tpInscProd>1</v1:tpInscProd><v1:nrInscProd>11222333000181</v1:nrInscProd>"},
      {T::teR2020,
       "<v1:tipoEvento>2020</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc><v1:nrInsc>06157250</v1:nrInsc>"
       "<v1:perApur>2024-05</v1:perApur><v1:nrInscEstabPrest>11222333000181</v1:nrInscEstabPrest>"
       "<v1:tpInscTomador>4</v1:tpInscTomador><v1:nrInscTomador>123456789012</v1:nrInscTomador>"},
      {T::teR3010,
       "<v1:tipoEvento>3010</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc><v1:nrInsc>06157250</v1:nrInsc>"
       "<v1:dtApur>2024-05-18</v1:dtApur><v1:nrInscEstab>11222333000181</v1:nrInscEstab>"},
  };
  for (const auto& caso : casos) {
    TReinfConsulta c;
    Preencher(c);
    // Only the R-3010 row shows this day, as dtApur 2024-05-18; the other rows with a date send
    // the month from PerApur.
    c.DtApur = vero::rtl::EncodeDate(2024, 5, 18);
    // Goes as it stands into the root element, and must declare the v1 prefix that the fields use.
    c.AtributosNamespace = "xmlns:v1=\"http://sped.fazenda.gov.br/\"";
    c.TipoEvento = caso.tipo;
    EXPECT_TRUE(c.GerarXML()) << c.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(c.Gerador().ArquivoFormatoXML(),
              "<consultar xmlns:v1=\"http://sped.fazenda.gov.br/\">" + caso.campos + "</consultar>");
  }
}

TEST(ReinfConsulta, SegmentEncoding) {
  EXPECT_EQ(CodificarSegmento("AZaz09-._~"), "AZaz09-._~");
  // The percent sign is itself encoded, to %25, so text that already looks encoded decodes back to
  // what the caller gave.
  EXPECT_EQ(CodificarSegmento("a/b?c#d e%"), "a%2Fb%3Fc%23d%20e%25");
  // Encoding works byte by byte: the two UTF-8 bytes of one accented letter become two escapes.
  EXPECT_EQ(CodificarSegmento("\xC3\xA7"), "%C3%A7");
}

}  // namespace
}  // namespace vero::documents::reinf::consulta

namespace vero::documents::reinf::webservices {
namespace {

// Every soapAction the WSDL of the name declares.
std::set<std::string> AcoesDoWsdl(const std::string& ANome) {
  const std::string texto = vero::testsupport::ReadWholeFile(reinf::teste::kSchemas + ANome);
  // A set, so an action declared in more than one binding counts once and order does not matter.
  std::set<std::string> r;
  const std::regex acao("soapAction=\"([^\"]+)\"");
  // The iterator refers to the text and the expression without copying them, so both must be named
  // variables that outlive the loop. Group 1 is the address between the quotes.
  for (std::sregex_iterator i(texto.begin(), texto.end(), acao), fim; i != fim; ++i) r.insert((*i)[1].str());
  return r;
}


using T = vknConversaoReinf::TTipoEventoReinf;

// The sets are compared for equality, which catches both an action the WSDL lacks and a declared
// one that no exchange uses.
TEST(ReinfAcoes, ActionsOfTheExchangesAreTheWsdls) {
  TVozuReinf c;
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_05_01);
  TWebServices ws(c);
  std::set<std::string> usadas;
  ws.EnvioLote->DefinirServicoEAction();
  EXPECT_EQ(AcoesDoWsdl("WsReinf.wsdl"), std::set<std::string>{ws.EnvioLote->SoapAction});
  ws.ConsultarLote->Versao = TVersaoReinf::v1_05_01;
  ws.ConsultarLote->DefinirServicoEAction();
  usadas.insert(ws.ConsultarLote->SoapAction);
  for (T tipo : {T::teR1000, T::teR1070, T::teR2010, T::teR2020, T::teR2030, T::teR2040, T::teR2050, T::teR2055,
                 T::teR2060, T::teR2098, T::teR2099, T::teR3010}) {
    // Skips the letter and the hyphen: R-1000 gives 1000, the number that ends the action's name.
    ws.ConsultarReciboEvento->NumeroEvento = vknConversaoReinf::TipoEventoReinfToStr(tipo).substr(2, 4);
    ws.ConsultarReciboEvento->DefinirServicoEAction();
    usadas.insert(ws.ConsultarReciboEvento->SoapAction);
  }
  EXPECT_EQ(AcoesDoWsdl("WsReinfConsultas.wsdl"), usadas);
  // The layouts before 1.05.01 ask the older consult, in no WSDL here.
  ws.ConsultarLote->Versao = TVersaoReinf::v1_05_00;
  // The action is worked out only in this call, so it has to be repeated after the version
  // changes.
  ws.ConsultarLote->DefinirServicoEAction();
  EXPECT_EQ(ws.ConsultarLote->SoapAction,
            "http://sped.fazenda.gov.br/ConsultasReinf/ConsultaInformacoesConsolidadas");
}

}  // namespace
}  // namespace vero::documents::reinf::webservices
