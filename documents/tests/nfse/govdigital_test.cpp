// The GovDigital layouts: the 2.00 place, country, NBS and reform codes of
// Servico and the PIS/COFINS situation of Valores (which the provider's
// schema predates: node checks, and xmllint for a note without them), and
// the 2.01 event group with its national or foreign address.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

// Used twice: as the provider's namespace and on the request element that wraps the RPS for the
// schema check, which must agree.
const std::string kNameSpace = "http://www.abrasf.org.br/nfse.xsd";
const std::string kXsd =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/GOVDIGITAL/nfse.xsd";

// Gives the writers the namespace and the "Id" attribute name directly, so these tests need no
// factory, city file or server.
class TProvedorGovDigital : public TProvedorABRASF {
 public:
  TProvedorGovDigital() : TProvedorABRASF(kNameSpace) { Geral.NomeAtributoId = "Id"; }
};

// The common base of the cases: a service of 800 with no country, no NBS or reform codes, no PIS
// or COFINS and no event. A case adds only what it is about, so whatever it finds beyond the base
// comes from its own lines.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "8";
  n.IdentificacaoRps.Serie = "1";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 2, 3, 10, 0, 0, 0);
  n.Competencia = EncodeDate(2025, 2, 3);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  // This is the value behind the IncentivoFiscal 2 that the event case expects just before
  // AtvEvento.
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "55";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "1201";
  s.Discriminacao = "Show";
  s.CodigoMunicipio = "3102605";
  s.Valores.ValorServicos = 800;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Tomador GovDigital";
}

// Makes a new provider for each call, so nothing carries over between cases. The version is ve200
// for both classes: 2.00 and 2.01 differ here only by the class name. Pass alertas to receive the
// writer's alerts, or leave it null.
std::string Escrever(const char* classe, TNFSe& n, std::string* alertas = nullptr) {
  TProvedorGovDigital p;
  return EscreverPorNome(p, Fam::ABRASFv2, classe, n, alertas, TVersaoNFSe::ve200);
}

// One row: preparar changes the base note, presente must then be in the written RPS and ausente
// must not. preparar is a plain function pointer, so its lambdas cannot capture anything.
struct Caso {
  const char* caso;
  const char* classe;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(GovDigital, ServicoValoresAndEventGroupsByTheNote) {
  const Caso casos[] = {
      {"no país, sem município", "TNFSeW_GovDigital200",
       [](TNFSe& n) {
         // Country 1058 counts as the home country, so MunicipioPrestacao is written even though
         // no place of service was given, filled with seven zeros.
         n.Servico.CodigoPais = 1058;
         n.Servico.cClassTrib = "000001";
       },
       "<MunicipioPrestacao>0000000</MunicipioPrestacao><PaisPrestacao>1058</PaisPrestacao>"
       "<CClassTribReg>000001</CClassTribReg></Servico>",
       "CodigoNbs"},
      {"no exterior", "TNFSeW_GovDigital200",
       [](TNFSe& n) {
         // With another country the municipality element disappears, and PaisPrestacao is followed
         // by the NBS code and CIndOp. cClassTrib is set here as well but does not appear between
         // CIndOp and the end of Servico.
         n.Servico.CodigoPais = 1600;
         n.Servico.cClassTrib = "000001";
         n.Servico.CodigoNBS = "101011000";
         n.Servico.cIndOp = "020101";
       },
       "<PaisPrestacao>1600</PaisPrestacao><CodigoNBS>101011000</CodigoNBS><CIndOp>020101</CIndOp></Servico>",
       "MunicipioPrestacao"},
      {"PIS e COFINS zerados", "TNFSeW_GovDigital200", [](TNFSe& n) { n.Servico.Valores.CSTPis = TCSTPis::cstPis01; },
       "</Valores>", "<CST>"},
      {"CST 00", "TNFSeW_GovDigital200",
       [](TNFSe& n) {
         // One amount is enough for the CST element to be written: PIS here, COFINS alone in the
         // next case. The case before has a situation but neither amount, and gets no CST.
         n.Servico.Valores.ValorPis = 1;
         n.Servico.Valores.CSTPis = TCSTPis::cstPis00;
       },
       "<CST>00</CST></Valores>", "TpRetPisCofins"},
      {"CST 08", "TNFSeW_GovDigital200",
       [](TNFSe& n) {
         n.Servico.Valores.ValorCofins = 1;
         n.Servico.Valores.CSTPis = TCSTPis::cstPis08;
       },
       "<CST>08</CST></Valores>", "TpRetPisCofins"},
      {"CST 01", "TNFSeW_GovDigital200",
       [](TNFSe& n) {
         n.Servico.Valores.ValorPis = 1;
         n.Servico.Valores.CSTPis = TCSTPis::cstPis01;
         // The expected text ends at the opening tag, so the case pins that the element follows
         // CST, not the code inside it.
         n.Servico.Valores.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
       },
       "<CST>01</CST><TpRetPisCofins>", "<AtvEvento>"},
      {"2.00 com evento", "TNFSeW_GovDigital200", [](TNFSe& n) { n.Servico.Evento.xNome = "Feira"; }, "</Servico>",
       "AtvEvento"},
      {"2.01 sem nome do evento", "TNFSeW_GovDigital201", [](TNFSe& n) { n.Servico.Evento.idAtvEvt = "EV1"; },
       "</Servico>", "AtvEvento"},
      {"2.01 com identificação", "TNFSeW_GovDigital201",
       [](TNFSe& n) {
         n.Servico.Evento.xNome = "Feira";
         n.Servico.Evento.dtIni = EncodeDate(2025, 2, 1);
         n.Servico.Evento.dtFim = EncodeDate(2025, 2, 2);
         n.Servico.Evento.idAtvEvt = "EV1";
         // Identification and street are both given; only the identification is expected, and "Rua
         // X" must not appear.
         n.Servico.Evento.Endereco.Endereco = "Rua X";
       },
       "<IncentivoFiscal>2</IncentivoFiscal><AtvEvento><Nome>Feira</Nome><DataInicio>2025-02-01</DataInicio>"
       "<DataFim>2025-02-02</DataFim><IdAtvEv>EV1</IdAtvEv></AtvEvento>",
       "Rua X"},
      {"2.01 endereço nacional", "TNFSeW_GovDigital201",
       [](TNFSe& n) {
         // No identification this time, so the address is written. With country 1058 the postal
         // code goes to Cep, and the state that was not filled still leaves an empty Uf.
         n.Servico.Evento.xNome = "Feira";
         TEndereco& e = n.Servico.Evento.Endereco;
         e.Endereco = "Rua X";
         e.Numero = "1";
         e.Bairro = "Centro";
         e.CodigoMunicipio = "3102605";
         e.CodigoPais = 1058;
         e.CEP = "37000000";
       },
       "<Endereco><Endereco>Rua X</Endereco><Numero>1</Numero><Bairro>Centro</Bairro><CodigoMunicipio>3102605"
       "</CodigoMunicipio><Uf></Uf><CodigoPais>1058</CodigoPais><Cep>37000000</Cep></Endereco></AtvEvento>",
       "EndExt"},
      {"2.01 endereço no exterior", "TNFSeW_GovDigital201",
       [](TNFSe& n) {
         n.Servico.Evento.xNome = "Feira";
         TEndereco& e = n.Servico.Evento.Endereco;
         e.Endereco = "Main St";
         // Written twice for a foreign address: in Uf and again in EstProvRegExterior. The postal
         // code moves from Cep to CodigoEndPost, and the city name goes to CidadeExterior.
         e.UF = "Ontario";
         e.xMunicipio = "Toronto";
         e.CEP = "M5V";
         e.CodigoPais = 1490;
       },
       "<Uf>Ontario</Uf><CodigoPais>1490</CodigoPais><EndExt><CodigoEndPost>M5V</CodigoEndPost>"
       "<CidadeExterior>Toronto</CidadeExterior><EstProvRegExterior>Ontario</EstProvRegExterior></EndExt>",
       "<Cep>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    Preencher(n);
    c.preparar(n);
    std::string alertas;
    const std::string rps = Escrever(c.classe, n, &alertas);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
    // Holds for each case: neither the seven zeros of the first nor the omission abroad may raise
    // an alert about the municipality.
    EXPECT_EQ(alertas.find("MunicipioPrestacao"), std::string::npos) << alertas;
  }
}

// The base note passes with both classes because it names no event, so 2.01 writes no AtvEvento
// group either.
TEST(GovDigital, NoteWithoutReformDataPassesTheProviderSchema) {
  for (const char* classe : {"TNFSeW_GovDigital200", "TNFSeW_GovDigital201"}) {
    SCOPED_TRACE(classe);
    TNFSe n;
    Preencher(n);
    std::string rps = Escrever(classe, n);
    // The schema wants the RPS signed.
    rps.insert(rps.rfind("</Rps>"), AssinaturaVazia());
    // The RPS is judged inside a GerarNfseEnvio request, in the provider's namespace. Esquema
    // returns the error text, so an empty result means valid.
    EXPECT_EQ(Esquema("<GerarNfseEnvio xmlns=\"" + kNameSpace + "\">" + rps + "</GerarNfseEnvio>", kXsd), "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
