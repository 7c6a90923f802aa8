// Every provider the factory builds, walked against the WSDLs testdata/
// holds for its cities: the provider made through the factory for a city
// of the services INI, each client operation called, and what reached the
// stand-in (SOAP version of the envelope, action, body element and its
// wrapper children) and the
// element the client's reply walk ended on, set beside what the city's
// WSDL declares for that operation. testsupport/sefaz/nfse_linhas.py
// plans the cases (cities whose WSDLs say the same are one) and serves
// the route; it reads the WSDLs with the WSDL-driven route's reader.
// Providers join by themselves: with their row in provedores.csv, a city
// in the services INI whose WSDL is in testdata/, or a stand-in row naming
// them. A difference is a failure unless kConhecidas gives its reason, and
// a reason whose difference is gone fails too.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
using nlohmann::json;

// A difference the walk finds: which field of which operation, what was
// sent and what the WSDL declares.
struct TDiferenca {
  std::string Provedor, Operacao, Campo, Enviado, Esperado, Onde;
};

// The differences known and why they stay: provider, operation slot,
// field ("versao", "acao", "elemento", "filhos", "resposta", "operacao", "pedido",
// "endereco", "provedor"), reason.
struct TDiferencaConhecida {
  std::string_view Provedor, Operacao, Campo, Porque;
};
#define VERO_CURITIBA_FILHOS(op)                                                                     \
  {"ISSCuritiba", op, "filhos",                                                                    \
   "a mensagem vai no namespace do esquema da cidade (isscuritiba .../iss/nfse.xsd); o WSDL declara " \
   "o elemento dela no namespace do servico"}
const std::vector<TDiferencaConhecida> kConhecidasABRASF1 = {
    VERO_CURITIBA_FILHOS("RecepcionarLoteRps"), VERO_CURITIBA_FILHOS("ConsultarLoteRps"),
    VERO_CURITIBA_FILHOS("ConsultarSituacaoLoteRps"), VERO_CURITIBA_FILHOS("ConsultarNFSePorRps"),
    VERO_CURITIBA_FILHOS("ConsultarNFSe"), VERO_CURITIBA_FILHOS("CancelarNFSe"),
#define VERO_NATAL_ACAO(op) {"ISSNatal", op, "acao", "o ISSNatal envia sem SOAPAction; o WSDL declara uma por operacao"}
    VERO_NATAL_ACAO("RecepcionarLoteRps"), VERO_NATAL_ACAO("ConsultarLoteRps"),
    VERO_NATAL_ACAO("ConsultarSituacaoLoteRps"), VERO_NATAL_ACAO("ConsultarNFSePorRps"),
    VERO_NATAL_ACAO("ConsultarNFSe"), VERO_NATAL_ACAO("CancelarNFSe"),
#undef VERO_NATAL_ACAO
    // SpeedGov: the shared description of its homologation and of Eusebio
    // (HIntersol.wsdl, PIntersol.wsdl) has no cancellation; the cities'
    // own (Sobral, Maracanau in production) have it, as the client sends it.
    {"SpeedGov", "CancelarNFSe", "operacao",
     "Intersol.wsdl sem CancelarNfse; o de Sobral e o de Maracanau a declaram como enviada"},
    // Tinus: Ipojuca's descriptions are of layout 1.02 (ABRASF namespace),
    // the built-in INI gives the city no version (1.00, Tinus's namespace);
    // its 1.02 rows are judged by them in tinus_test.cpp. Its homologation
    // cancellation declares the homologation host and a ".cls" action.
#define VERO_TINUS_102(op) {"Tinus", op, "operacao", "descricoes de Ipojuca na forma 1.02; a cidade fica na 1.00"}
    VERO_TINUS_102("RecepcionarLoteRps"), VERO_TINUS_102("ConsultarLoteRps"),
    VERO_TINUS_102("ConsultarSituacaoLoteRps"), VERO_TINUS_102("ConsultarNFSePorRps"),
    VERO_TINUS_102("ConsultarNFSe"), VERO_TINUS_102("CancelarNFSe"),
#undef VERO_TINUS_102
    {"Tinus", "CancelarNFSe", "acao", "a homologacao de Ipojuca declara a acao .../testeipo/WSNFSE.CancelarNfse.cls"},
    {"Tinus", "CancelarNFSe", "filhos",
     "a mensagem vai direto no elemento: o filho e a mensagem do percurso, nao CancelarNfseEnvio"},
};
#undef VERO_CURITIBA_FILHOS
// ISSDSF: Nova Iguaçu's description has neither the synchronous batch nor
// the test sending that Teresina's and São Luís's have.
const std::vector<TDiferencaConhecida> kConhecidasISSDSF = {
    {"ISSDSF", "RecepcionarLoteRpsSincrono", "operacao", "o WSDL de Nova Iguacu nao tem enviarSincrono"},
    {"ISSDSF", "TesteEnvio", "operacao", "o WSDL de Nova Iguacu nao tem testeEnviar"},
};
// EloTech sends the message itself as the body: the walk's own message is
// no operation of the WSDL (the stand-in's "elotech" row judges its real
// messages).
#define VERO_ELOTECH_CORPO(op)                                                              \
  {"EloTech", op, "operacao",                                                               \
   "a mensagem e o proprio corpo: a da caminhada nao e operacao do WSDL (a rota elotech " \
   "julga as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasCorpo = {
    VERO_ELOTECH_CORPO("RecepcionarLoteRps"),         VERO_ELOTECH_CORPO("RecepcionarLoteRpsSincrono"),
    VERO_ELOTECH_CORPO("ConsultarLoteRps"),           VERO_ELOTECH_CORPO("ConsultarNFSePorFaixa"),
    VERO_ELOTECH_CORPO("ConsultarNFSePorRps"),        VERO_ELOTECH_CORPO("ConsultarNFSeServicoPrestado"),
    VERO_ELOTECH_CORPO("ConsultarNFSeServicoTomado"), VERO_ELOTECH_CORPO("CancelarNFSe"),
    VERO_ELOTECH_CORPO("SubstituirNFSe"),
};
#undef VERO_ELOTECH_CORPO
// Fiorilli 2.00 sends the message itself as the operation element's first
// child: the walk's own message is not the root the description names
// there (the stand-in's "fiorilli" row judges the real messages).
#define VERO_FIORILLI_FILHOS(op)                                                                    \
  {"Fiorilli", op, "filhos",                                                                        \
   "a mensagem vai como o primeiro filho do elemento: a da caminhada nao e a raiz que o WSDL declara " \
   "(a rota fiorilli julga as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasFiorilli = {
    VERO_FIORILLI_FILHOS("RecepcionarLoteRps"),         VERO_FIORILLI_FILHOS("RecepcionarLoteRpsSincrono"),
    VERO_FIORILLI_FILHOS("GerarNFSe"),                  VERO_FIORILLI_FILHOS("ConsultarLoteRps"),
    VERO_FIORILLI_FILHOS("ConsultarNFSePorFaixa"),      VERO_FIORILLI_FILHOS("ConsultarNFSePorRps"),
    VERO_FIORILLI_FILHOS("ConsultarNFSeServicoPrestado"), VERO_FIORILLI_FILHOS("ConsultarNFSeServicoTomado"),
    VERO_FIORILLI_FILHOS("CancelarNFSe"),               VERO_FIORILLI_FILHOS("SubstituirNFSe"),
};
#undef VERO_FIORILLI_FILHOS
// MetropolisWeb: Lauro de Freitas's and Ilheus's descriptions import their
// port type from the live service, which testdata/ does not hold: only
// their binding (document style, no action, SOAP 1.1) is there to judge
// (the stand-in's "metropolis" row, written from the unit over that
// binding, judges the rest).
#define VERO_METROPOLIS_IMPORTA(op)                                                            \
  {"MetropolisWeb", op, "operacao",                                                            \
   "o WSDL da cidade importa o portType de um endereco fora de testdata/: so o binding e julgado"}
const std::vector<TDiferencaConhecida> kConhecidasMetropolis = {
    VERO_METROPOLIS_IMPORTA("RecepcionarLoteRps"),  VERO_METROPOLIS_IMPORTA("ConsultarLoteRps"),
    VERO_METROPOLIS_IMPORTA("ConsultarSituacaoLoteRps"), VERO_METROPOLIS_IMPORTA("ConsultarNFSePorRps"),
    VERO_METROPOLIS_IMPORTA("ConsultarNFSe"),       VERO_METROPOLIS_IMPORTA("CancelarNFSe"),
};
#undef VERO_METROPOLIS_IMPORTA
// DBSeller 1.00: the operations' namespace is the called address's base +
// "/webservice/index/" + the environment; the walk calls 127.0.0.1, not
// the city's host (the stand-in's "dbseller" row takes the element by its
// name and the test checks the namespace built). Santana do Livramento's
// homologation description names "producao" too.
#define VERO_DBSELLER_NS(op)                                                                  \
  {"DBSeller", op, "operacao",                                                                \
   "namespace feito do endereco chamado (127.0.0.1 na caminhada) e do ambiente, nao do host da cidade"}
const std::vector<TDiferencaConhecida> kConhecidasDBSeller = {
    VERO_DBSELLER_NS("RecepcionarLoteRps"),  VERO_DBSELLER_NS("ConsultarLoteRps"),
    VERO_DBSELLER_NS("ConsultarSituacaoLoteRps"), VERO_DBSELLER_NS("ConsultarNFSePorRps"),
    VERO_DBSELLER_NS("ConsultarNFSe"),       VERO_DBSELLER_NS("CancelarNFSe"),
};
#undef VERO_DBSELLER_NS
// Isaneto sends the content of the message's own root alone: the walk's
// message has no such root, so the operation element goes empty (the
// stand-in's "isaneto" row judges the real messages inside their roots).
#define VERO_ISANETO_FILHOS(op)                                                                     \
  {"Isaneto", op, "filhos",                                                                         \
   "vai so o conteudo da raiz da mensagem: a da caminhada nao tem essa raiz e o elemento vai vazio " \
   "(a rota isaneto julga as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasIsaneto = {
    VERO_ISANETO_FILHOS("RecepcionarLoteRps"),          VERO_ISANETO_FILHOS("RecepcionarLoteRpsSincrono"),
    VERO_ISANETO_FILHOS("GerarNFSe"),                   VERO_ISANETO_FILHOS("ConsultarLoteRps"),
    VERO_ISANETO_FILHOS("ConsultarNFSePorFaixa"),       VERO_ISANETO_FILHOS("ConsultarNFSePorRps"),
    VERO_ISANETO_FILHOS("ConsultarNFSeServicoPrestado"), VERO_ISANETO_FILHOS("ConsultarNFSeServicoTomado"),
    VERO_ISANETO_FILHOS("CancelarNFSe"),                VERO_ISANETO_FILHOS("SubstituirNFSe"),
};
#undef VERO_ISANETO_FILHOS
// SigCorp: the DANFSe is a REST GET of "/danfse/<key>" beside the SOAP
// operations, no operation of the description.
const std::vector<TDiferencaConhecida> kConhecidasSigCorp = {
    {"SigCorp", "ObterDANFSE", "operacao", "o DANFSe e um GET REST de /danfse/<chave>, fora da descricao SOAP"},
};
// Tecnos: the cities' descriptions have "mEnvioLoteRPSSincrono" alone
// for the emissions, and its services-rendered reply element spelt
// otherwise than the system's; the services-taken query has no address in
// the cities' list (its schema is "***": it is never sent).
const std::vector<TDiferencaConhecida> kConhecidasTecnos = {
    {"Tecnos", "RecepcionarLoteRps", "operacao", "os WSDL das cidades nao tem mRecepcaoLoteRPS"},
    {"Tecnos", "RecepcionarLoteRpsSincrono", "operacao",
     "os WSDL das cidades tem mEnvioLoteRPSSincrono, nao mEnvioLoteRPSSincronoComRetornoLista"},
    {"Tecnos", "ConsultarNFSeServicoPrestado", "resposta",
     "o sistema responde em mConsultaNFSeServicoPrestadosResult; o WSDL diz mConsultaNFSeServicosPrestadosResult"},
    {"Tecnos", "ConsultarNFSeServicoTomado", "operacao",
     "sem endereco na lista das cidades: vai ao de Recepcionar na caminhada (o esquema *** nunca o envia)"},
};
// Saatri: Amargosa's description imports its messages and types from its
// host, so the walk reads no body element but the operation's name (the
// stand-in's "saatri" row judges the elements as the unit sends them).
// Sistemas4R: its cities publish no batch query; the query goes to the
// reception's address, whose description is the reception's.
#define VERO_SAATRI_ELEMENTO(op) \
  {"Saatri", op, "elemento", "o WSDL de Amargosa importa do host as mensagens e os tipos; sem eles so o nome da operacao"}
const std::vector<TDiferencaConhecida> kConhecidasSaatri4R = {
    VERO_SAATRI_ELEMENTO("RecepcionarLoteRps"), VERO_SAATRI_ELEMENTO("RecepcionarLoteRpsSincrono"),
    VERO_SAATRI_ELEMENTO("GerarNFSe"), VERO_SAATRI_ELEMENTO("ConsultarLoteRps"),
    VERO_SAATRI_ELEMENTO("ConsultarNFSePorFaixa"), VERO_SAATRI_ELEMENTO("ConsultarNFSePorRps"),
    VERO_SAATRI_ELEMENTO("ConsultarNFSeServicoPrestado"), VERO_SAATRI_ELEMENTO("ConsultarNFSeServicoTomado"),
    VERO_SAATRI_ELEMENTO("CancelarNFSe"), VERO_SAATRI_ELEMENTO("SubstituirNFSe"),
    {"Sistemas4R", "ConsultarLoteRps", "operacao",
     "as cidades nao publicam a consulta de lote; ela vai ao endereco e ao WSDL da recepcao"},
};
#undef VERO_SAATRI_ELEMENTO
// SiapSistemas sends header and message themselves as the operation
// element's children: the walk's own message is not the root the
// description names there (the stand-in's "siapsistemas" row judges the
// real messages).
#define VERO_SIAPSISTEMAS_FILHOS(op)                                                                 \
  {"SiapSistemas", op, "filhos",                                                                     \
   "cabecalho e mensagem vao como filhos do elemento: a da caminhada nao e a raiz que o WSDL declara " \
   "(a rota siapsistemas julga as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasSiapSistemas = {
    VERO_SIAPSISTEMAS_FILHOS("RecepcionarLoteRps"), VERO_SIAPSISTEMAS_FILHOS("RecepcionarLoteRpsSincrono"),
    VERO_SIAPSISTEMAS_FILHOS("GerarNFSe"),          VERO_SIAPSISTEMAS_FILHOS("ConsultarLoteRps"),
    VERO_SIAPSISTEMAS_FILHOS("CancelarNFSe"),
};
#undef VERO_SIAPSISTEMAS_FILHOS
// Betha, Abaco and ISSNet (ABRASF generations). Abaco 2.04: Nova Lima's
// descriptions spell the batch element "A24_RecepcionarLoteRps" and name
// the range query "A24_ConsultarNfseFaixa" (action AA24_CONSULTARNFSEFAIXA);
// it publishes no services-rendered, services-taken or substitution
// description, whose operations go to the reception's address.
const std::vector<TDiferencaConhecida> kConhecidasBethaAbacoISSNet = {
    {"Abaco", "RecepcionarLoteRps", "elemento",
     "o provedor envia A24_RecepcionarLoteRPS.Execute; o WSDL de Nova Lima grafa A24_RecepcionarLoteRps.Execute"},
    {"Abaco", "ConsultarNFSePorFaixa", "operacao",
     "o provedor envia A24_ConsultarNfsePorFaixa (AA24_CONSULTARNFSEPORFAIXA); Nova Lima publica "
     "A24_ConsultarNfseFaixa, e a caminhada vai ao endereco da recepcao"},
    {"Abaco", "ConsultarNFSeServicoPrestado", "operacao",
     "Nova Lima nao publica a consulta de servicos prestados: vai ao endereco e ao WSDL da recepcao"},
    {"Abaco", "ConsultarNFSeServicoTomado", "operacao",
     "Nova Lima nao publica a consulta de servicos tomados: vai ao endereco e ao WSDL da recepcao"},
    {"Abaco", "SubstituirNFSe", "operacao",
     "a substituicao de Nova Lima nao esta no INI da cidade: vai ao endereco e ao WSDL da recepcao"},
};
// SimplISS 1.00: the cities' descriptions import their types from the
// host, so the walk reads no body element but the operation's name; the
// message goes re-rooted straight in the element, so the walk's own is no
// root the stand-in's description names (its "simpliss" row judges the
// real messages).
#define VERO_SIMPLISS(op)                                                                                  \
  {"SimplISS", op, "elemento", "os WSDL das cidades importam do host os tipos; sem eles so o nome da operacao"}, \
  {"SimplISS", op, "filhos",                                                                             \
   "a mensagem vai reenraizada direto no elemento: a da caminhada nao e a raiz que o WSDL declara"}
const std::vector<TDiferencaConhecida> kConhecidasSimplISS = {
    VERO_SIMPLISS("RecepcionarLoteRps"), VERO_SIMPLISS("ConsultarSituacaoLoteRps"),
    VERO_SIMPLISS("ConsultarLoteRps"),   VERO_SIMPLISS("ConsultarNFSePorRps"),
    VERO_SIMPLISS("ConsultarNFSe"),      VERO_SIMPLISS("CancelarNFSe"),
};
#undef VERO_SIMPLISS
// EL's own layout: the message is the EL element itself, straight in the
// Body, so the walk's own message is no operation of the description (the
// stand-in's nfse_el route judges the real requests on Colatina's).
#define VERO_EL_CORPO(op)                                                                    \
  {"EL", op, "operacao",                                                                     \
   "a mensagem e o proprio elemento do EL no corpo: a da caminhada nao e operacao do WSDL " \
   "(a rota nfse_el julga as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasEL = {
    VERO_EL_CORPO("RecepcionarLoteRps"),  VERO_EL_CORPO("ConsultarLoteRps"), VERO_EL_CORPO("ConsultarSituacaoLoteRps"),
    VERO_EL_CORPO("ConsultarNFSePorRps"), VERO_EL_CORPO("ConsultarNFSe"),    VERO_EL_CORPO("CancelarNFSe"),
    VERO_EL_CORPO("AbrirSessao"),         VERO_EL_CORPO("FecharSessao"),
};
#undef VERO_EL_CORPO
// IPM's own layout posts a multipart form, no SOAP envelope (the walk's
// issuer has no user for its fields); the cities' description is of the
// system's ABRASF 2.04 SOAP service (the stand-in's nfse_ipm route judges
// the real requests).
#define VERO_IPM_FORMULARIO(op)                                                                        \
  {"IPM", op, "pedido",                                                                                \
   "o leiaute proprio do IPM posta um formulario multipart com usuario e senha, sem envelope; o WSDL " \
   "das cidades e o do servico ABRASF 2.04 (a rota nfse_ipm julga os pedidos de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasIPM = {
    VERO_IPM_FORMULARIO("GerarNFSe"),     VERO_IPM_FORMULARIO("ConsultarLoteRps"),
    VERO_IPM_FORMULARIO("ConsultarNFSePorRps"), VERO_IPM_FORMULARIO("ConsultarNFSe"),
    VERO_IPM_FORMULARIO("CancelarNFSe"),
    {"IPM", "ObterDANFSE", "operacao", "o DANFSe e um GET do PDF, nenhuma operacao do WSDL"},
};
#undef VERO_IPM_FORMULARIO
// Infisc's own layout: the message is the request element's one child, the
// system's own root, which the walk's message is not (the stand-in's
// infisc rows judge the real requests).
#define VERO_INFISC_FILHO(op)                                                                          \
  {"Infisc", op, "filhos",                                                                             \
   "a mensagem e o unico filho do elemento do pedido, a raiz do proprio Infisc: a da caminhada nao e " \
   "(as rotas infisc julgam as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasInfisc = {
    VERO_INFISC_FILHO("RecepcionarLoteRps"),    VERO_INFISC_FILHO("ConsultarLoteRps"),
    VERO_INFISC_FILHO("ConsultarNFSePorChave"), VERO_INFISC_FILHO("ConsultarNFSePorFaixa"),
    VERO_INFISC_FILHO("CancelarNFSe"),
};
#undef VERO_INFISC_FILHO
// AssessorPublico reads "Mensagem" out of the whole answer element itself.
#define VERO_ASSESSOR_RESPOSTA(op) \
  {"AssessorPublico", op, "resposta", "a resposta e o elemento Nfse.ExecuteResponse inteiro; o provedor le Mensagem nele"}
const std::vector<TDiferencaConhecida> kConhecidasAssessorPublico = {
    VERO_ASSESSOR_RESPOSTA("RecepcionarLoteRps"), VERO_ASSESSOR_RESPOSTA("ConsultarLoteRps"),
    VERO_ASSESSOR_RESPOSTA("ConsultarNFSe"), VERO_ASSESSOR_RESPOSTA("CancelarNFSe"),
};
#undef VERO_ASSESSOR_RESPOSTA
// Conam's messages go inside the operation element as built, in no
// namespace: the walk's message is not the root the WSDL declares there,
// which it places in "NFe" (the stand-in's nfse_conam route judges the
// real messages); the cities' description has no print-link operation.
#define VERO_CONAM_FILHOS(op)                                                                          \
  {"Conam", op, "filhos",                                                                              \
   "a mensagem vai como filho do elemento, sem namespace: a da caminhada nao e a raiz que o WSDL " \
   "declara no namespace NFe (a rota nfse_conam julga as mensagens de verdade)"}
const std::vector<TDiferencaConhecida> kConhecidasConam = {
    VERO_CONAM_FILHOS("RecepcionarLoteRps"), VERO_CONAM_FILHOS("ConsultarLoteRps"),
    VERO_CONAM_FILHOS("ConsultarSituacaoLoteRps"), VERO_CONAM_FILHOS("CancelarNFSe"),
    {"Conam", "ConsultarLinkNFSe", "operacao",
     "IMPRESSAOLINKNFSE nao esta no WSDL de Varginha, que publica VERFICARPS no lugar"},
};
#undef VERO_CONAM_FILHOS
// eGoverneISS's four RTC_ operations are not in Osasco's description,
// which publishes EmitirEmLote, Emitir, ConsultarLote and Consultar under
// the same interface (its Cancelar matches).
#define VERO_EGOVERNE_RTC(op, rtc, wsdl)                                                                  \
  {"eGoverneISS", op, "operacao", "o provedor chama " rtc "; o WSDL de Osasco publica " wsdl " no lugar"}
const std::vector<TDiferencaConhecida> kConhecidaseGoverneISS = {
    VERO_EGOVERNE_RTC("RecepcionarLoteRps", "RTC_EmitirNFELote", "EmitirEmLote"),
    VERO_EGOVERNE_RTC("GerarNFSe", "RTC_EmitirNFE", "Emitir"),
    VERO_EGOVERNE_RTC("ConsultarLoteRps", "RTC_ConsultarLote", "ConsultarLote"),
    VERO_EGOVERNE_RTC("ConsultarNFSePorRps", "RTC_ConsultarNFE", "Consultar"),
};
#undef VERO_EGOVERNE_RTC
const std::vector<TDiferencaConhecida> kConhecidas = [] {
  std::vector<TDiferencaConhecida> todas = kConhecidasABRASF1;
  todas.insert(todas.end(), kConhecidasMetropolis.begin(), kConhecidasMetropolis.end());
  todas.insert(todas.end(), kConhecidasDBSeller.begin(), kConhecidasDBSeller.end());
  todas.insert(todas.end(), kConhecidasISSDSF.begin(), kConhecidasISSDSF.end());
  todas.insert(todas.end(), kConhecidasCorpo.begin(), kConhecidasCorpo.end());
  todas.insert(todas.end(), kConhecidasFiorilli.begin(), kConhecidasFiorilli.end());
  todas.insert(todas.end(), kConhecidasIsaneto.begin(), kConhecidasIsaneto.end());
  todas.insert(todas.end(), kConhecidasSigCorp.begin(), kConhecidasSigCorp.end());
  todas.insert(todas.end(), kConhecidasTecnos.begin(), kConhecidasTecnos.end());
  todas.insert(todas.end(), kConhecidasSaatri4R.begin(), kConhecidasSaatri4R.end());
  todas.insert(todas.end(), kConhecidasSiapSistemas.begin(), kConhecidasSiapSistemas.end());
  todas.insert(todas.end(), kConhecidasBethaAbacoISSNet.begin(), kConhecidasBethaAbacoISSNet.end());
  todas.insert(todas.end(), kConhecidasSimplISS.begin(), kConhecidasSimplISS.end());
  todas.insert(todas.end(), kConhecidasEL.begin(), kConhecidasEL.end());
  todas.insert(todas.end(), kConhecidasIPM.begin(), kConhecidasIPM.end());
  todas.insert(todas.end(), kConhecidasInfisc.begin(), kConhecidasInfisc.end());
  todas.insert(todas.end(), kConhecidasAssessorPublico.begin(), kConhecidasAssessorPublico.end());
  todas.insert(todas.end(), kConhecidasConam.begin(), kConhecidasConam.end());
  todas.insert(todas.end(), kConhecidaseGoverneISS.begin(), kConhecidaseGoverneISS.end());
  return todas;
}();

using TChamada = std::string (TVozuNFSeXWebservice::*)(const std::string&, const std::string&);
struct TSlot {
  std::string_view Nome;
  TMetodo Metodo;
  TChamada Chamar;
};
// Every operation of the client, in its slot order.
const TSlot kSlots[] = {
    {"RecepcionarLoteRps", TMetodo::tmRecepcionar, &TVozuNFSeXWebservice::RecepcionarLoteRps},
    {"ConsultarLoteRps", TMetodo::tmConsultarLote, &TVozuNFSeXWebservice::ConsultarLoteRps},
    {"ConsultarSituacaoLoteRps", TMetodo::tmConsultarSituacao, &TVozuNFSeXWebservice::ConsultarSituacaoLoteRps},
    {"ConsultarNFSePorRps", TMetodo::tmConsultarNFSePorRps, &TVozuNFSeXWebservice::ConsultarNFSePorRps},
    {"ConsultarNFSe", TMetodo::tmConsultarNFSe, &TVozuNFSeXWebservice::ConsultarNFSe},
    {"ConsultarNFSePorChave", TMetodo::tmConsultarNFSePorChave, &TVozuNFSeXWebservice::ConsultarNFSePorChave},
    {"ConsultarNFSePorFaixa", TMetodo::tmConsultarNFSePorFaixa, &TVozuNFSeXWebservice::ConsultarNFSePorFaixa},
    {"ConsultarNFSeServicoPrestado", TMetodo::tmConsultarNFSeServicoPrestado,
     &TVozuNFSeXWebservice::ConsultarNFSeServicoPrestado},
    {"ConsultarNFSeServicoTomado", TMetodo::tmConsultarNFSeServicoTomado,
     &TVozuNFSeXWebservice::ConsultarNFSeServicoTomado},
    {"ConsultarLinkNFSe", TMetodo::tmConsultarLinkNFSe, &TVozuNFSeXWebservice::ConsultarLinkNFSe},
    {"CancelarNFSe", TMetodo::tmCancelarNFSe, &TVozuNFSeXWebservice::CancelarNFSe},
    {"GerarNFSe", TMetodo::tmGerar, &TVozuNFSeXWebservice::GerarNFSe},
    {"RecepcionarLoteRpsSincrono", TMetodo::tmRecepcionarSincrono, &TVozuNFSeXWebservice::RecepcionarLoteRpsSincrono},
    {"SubstituirNFSe", TMetodo::tmSubstituirNFSe, &TVozuNFSeXWebservice::SubstituirNFSe},
    {"GerarToken", TMetodo::tmGerarToken, &TVozuNFSeXWebservice::GerarToken},
    {"AbrirSessao", TMetodo::tmAbrirSessao, &TVozuNFSeXWebservice::AbrirSessao},
    {"FecharSessao", TMetodo::tmFecharSessao, &TVozuNFSeXWebservice::FecharSessao},
    {"TesteEnvio", TMetodo::tmTeste, &TVozuNFSeXWebservice::TesteEnvio},
    {"EnviarEvento", TMetodo::tmEnviarEvento, &TVozuNFSeXWebservice::EnviarEvento},
    {"ConsultarEvento", TMetodo::tmConsultarEvento, &TVozuNFSeXWebservice::ConsultarEvento},
    {"ConsultarDFe", TMetodo::tmConsultarDFe, &TVozuNFSeXWebservice::ConsultarDFe},
    {"ConsultarParam", TMetodo::tmConsultarParam, &TVozuNFSeXWebservice::ConsultarParam},
    {"ConsultarSeqRps", TMetodo::tmConsultarSeqRps, &TVozuNFSeXWebservice::ConsultarSeqRps},
    {"ObterDANFSE", TMetodo::tmObterDANFSE, &TVozuNFSeXWebservice::ObterDANFSE},
};

const std::string kMensagem = "<Mensagem xmlns=\"urn:linhas\"><Numero>1</Numero></Mensagem>";

using TFabrica = std::function<std::unique_ptr<IVozuNFSeXProvider>(TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool)>;

// The plan of the route's module for these providers.
json Plano(const std::vector<std::string>& AProvedores) {
  vero::testsupport::TToolSandbox pasta("vero-nfse-linhas-plano");
  std::string comando = "python3 '" + std::string(VERO_SOURCE_DIR) + "/testsupport/sefaz/nfse_linhas.py' plano";
  for (const std::string& p : AProvedores) comando += " '" + p + "'";
  return json::parse(pasta.Must(comando));
}

// The local name of the first element of a text; "" when it has none.
std::string PrimeiroElemento(const std::string& ATexto) {
  for (size_t p = ATexto.find('<'); p != std::string::npos; p = ATexto.find('<', p + 1)) {
    if (p + 1 >= ATexto.size() || ATexto[p + 1] == '?' || ATexto[p + 1] == '!' || ATexto[p + 1] == '/') continue;
    const size_t fim = ATexto.find_first_of(" \t\r\n/>", p + 1);
    std::string nome = ATexto.substr(p + 1, fim == std::string::npos ? std::string::npos : fim - p - 1);
    const size_t dois = nome.find(':');
    return dois == std::string::npos ? nome : nome.substr(dois + 1);
  }
  return "";
}

std::string Texto(const json& AValor) {
  return AValor.is_string() ? AValor.get<std::string>() : AValor.is_null() ? "(nenhuma)" : AValor.dump();
}

struct TPercurso {
  std::vector<TDiferenca> Diferencas;
  int Comparadas = 0;
};

// One case of the plan: its INI written with every service at the route
// of its WSDL, the provider made for its first city (by the factory given,
// else the component's), every client operation called once.
TPercurso Percorrer(const json& ACaso, const TFabrica& AFabrica = {}) {
  TPercurso r;
  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta("vero-nfse-linhas");
  const std::string registro = (servidor.Pasta() / "nfse_linhas.jsonl").string();
  std::filesystem::remove(registro);

  const std::string provedorIni = ACaso["provedor"];
  const std::string ambiente = ACaso["ambiente"];
  const int cidade = ACaso["cidades"][0];
  // The listener that takes a client certificate only when offered: some
  // systems call without one.
  const std::string base =
      "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/linhas/";
  std::string onde = "cidade " + std::to_string(cidade);
  if (ACaso["cidades"].size() > 1) onde += " (+" + std::to_string(ACaso["cidades"].size() - 1) + ")";
  onde += ", " + ACaso["origem"].get<std::string>() + ", " + ambiente;

  std::string ini = "[" + provedorIni + "]\n";
  for (const json& kv : ACaso["secao_provedor"]) ini += kv[0].get<std::string>() + "=" + kv[1].get<std::string>() + "\n";
  ini += "\n[" + std::to_string(cidade) + "]\nNome=" + ACaso["nome"].get<std::string>() +
         "\nUF=" + ACaso["uf"].get<std::string>() + "\n";
  for (const json& kv : ACaso["secao_cidade"]) ini += kv[0].get<std::string>() + "=" + kv[1].get<std::string>() + "\n";
  for (const auto& [servico, wsdl] : ACaso["servicos"].items())
    ini += ambiente + servico + "=" + base + wsdl.get<std::string>() + "\n";
  pasta.Write("servicos.ini", ini);

  TVozuNFSeX nfse;
  PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), ambiente == "Hom",
                         30000);
  if (AFabrica) nfse.FabricaProvedor = AFabrica;
  auto diferenca = [&](const std::string& op, const std::string& campo, const std::string& enviado,
                       const std::string& esperado, const std::string& aqui) {
    r.Diferencas.push_back({provedorIni, op, campo, enviado, esperado, aqui});
  };
  TVozuNFSeXProvider* provedor = nullptr;
  try {
    nfse.Configuracoes().Geral().SetCodigoMunicipio(cidade);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
  } catch (const std::exception& e) {
    diferenca("", "provedor", std::string("levantou: ") + e.what(), "o provedor da cidade", onde);
    return r;
  }
  if (provedor == nullptr) {
    diferenca("", "provedor", "nenhum", "o provedor da cidade", onde);
    return r;
  }
  const std::string cabecalho = provedor->GetConfigMsgDados().Cabecalho;

  for (const TSlot& slot : kSlots) {
    const std::string op(slot.Nome);
    std::unique_ptr<TVozuNFSeXWebservice> ws;
    try {
      ws = provedor->CriarServiceClient(slot.Metodo);
    } catch (const std::exception&) {
      continue;  // no address for it in this environment: not offered here
    }
    if (ws->URL.rfind(base, 0) != 0) {
      // Sent nowhere but to the stand-in.
      diferenca(op, "endereco", ws->URL, base + "...", onde);
      continue;
    }
    const size_t antes = vero::testsupport::LerPedidosGravados(registro).size();
    std::string resultado;
    try {
      resultado = ((*ws).*slot.Chamar)(cabecalho, kMensagem);
    } catch (const std::exception& e) {
      resultado = std::string("levantou: ") + e.what();
    }
    const std::vector<json> pedidos = vero::testsupport::LerPedidosGravados(registro);
    if (pedidos.size() == antes) {
      // An operation without a row raises before anything is sent.
      if (resultado.find("não implementado para este provedor") != std::string::npos) continue;
      diferenca(op, "pedido", resultado, "um pedido ao WSDL", onde);
      continue;
    }
    ++r.Comparadas;
    const json& p = pedidos.back();
    const std::string aqui = onde + ", " + p["wsdl"].get<std::string>().substr(
                                                p["wsdl"].get<std::string>().rfind('/') + 1);
    if (p["operacao"].get<std::string>().empty()) {
      diferenca(op, "operacao", "elemento " + Texto(p["elemento"]) + ", acao " + Texto(p["acao"]),
                "nenhuma operacao com esse elemento nem essa acao; as dele: " + Texto(p["operacoes_wsdl"]), aqui);
      continue;
    }
    const std::string aquiOp = aqui + " " + p["operacao"].get<std::string>();
    std::set<std::string> versoes;
    for (const json& v : p["versoes"]) versoes.insert(v.get<std::string>());
    if (!versoes.count(p["versao"].get<std::string>())) {
      std::string esperadas;
      for (const std::string& v : versoes) esperadas += (esperadas.empty() ? "SOAP " : " ou ") + v;
      diferenca(op, "versao", p["versao"].get<std::string>().empty() ? "(sem envelope SOAP)" : "SOAP " + Texto(p["versao"]),
                esperadas, aquiOp);
    }
    // No SOAPAction header counts as an empty one, as the WSDL-driven route
    // takes it.
    const std::string acao = p["acao"].is_string() ? p["acao"].get<std::string>() : "";
    if (acao != p["acao_esperada"].get<std::string>())
      diferenca(op, "acao", Texto(p["acao"]), Texto(p["acao_esperada"]), aquiOp);
    if (p["elemento"] != p["elemento_esperado"])
      diferenca(op, "elemento", Texto(p["elemento"]), Texto(p["elemento_esperado"]), aquiOp);
    if (!p["filhos_conferem"].get<bool>())
      diferenca(op, "filhos", p["filhos"].dump(), p["filhos_esperados"].dump(), aquiOp);
    const std::string resposta = resultado.rfind("levantou: ", 0) == 0 ? resultado : PrimeiroElemento(resultado);
    if (resposta != p["resposta_esperada"].get<std::string>())
      diferenca(op, "resposta", resposta, Texto(p["resposta_esperada"]), aquiOp);
  }
  return r;
}

std::string Descrever(const TDiferenca& d) {
  return d.Provedor + " " + d.Operacao + " " + d.Campo + ": enviado " + d.Enviado + "; pelo WSDL: " + d.Esperado +
         " (" + d.Onde + ")";
}

// The registry's providers whose class the factory builds, by their name
// in the services INI. An own-API class alone does not count: the cities'
// published descriptions are the system's other generations (own APIs are
// judged by the stand-in's rows).
std::vector<std::string> ProvedoresConstruidos() {
  std::set<std::string_view> classes;
  for (const TClasseProvedor& c : ClassesProvedores()) classes.insert(c.Classe);
  std::set<std::string> nomes;
  for (const TLinhaProvedor& l : LinhasProvedores())
    if (classes.count(l.Classe) && l.APIPropria != 1)
      nomes.insert(std::string(VozuNFSeXConversao::NomeProvedor(l.Provedor).substr(3)));
  return {nomes.begin(), nomes.end()};
}

TEST(LinhasWSDL, AsOperacoesDeCadaProvedorConferemComOWSDLDeSuasCidades) {
  const std::vector<std::string> provedores = ProvedoresConstruidos();
  ASSERT_FALSE(provedores.empty());
  const json plano = Plano(provedores);
  for (const auto& [p, porque] : plano["sem_wsdl"].items())
    std::cout << "sem WSDL em testdata/: " << p << " (" << porque.get<std::string>() << ")\n";

  std::vector<TDiferenca> diferencas;
  std::map<std::string, int> comparadas;
  for (const json& caso : plano["casos"]) {
    SCOPED_TRACE(caso.dump());
    TPercurso r = Percorrer(caso);
    comparadas[caso["provedor"]] += r.Comparadas;
    diferencas.insert(diferencas.end(), r.Diferencas.begin(), r.Diferencas.end());
  }
  int total = 0;
  for (const auto& [p, n] : comparadas) {
    std::cout << p << ": " << n << " operacao(oes) comparada(s) com o WSDL\n";
    total += n;
  }
  // The walk compares something: a stand-in row or a city's WSDL serves
  // at least one provider built today.
  EXPECT_GT(total, 0);

  std::vector<bool> usada(kConhecidas.size(), false);
  for (const TDiferenca& d : diferencas) {
    bool conhecida = false;
    for (size_t i = 0; i < kConhecidas.size(); ++i) {
      const TDiferencaConhecida& k = kConhecidas[i];
      if (k.Provedor == d.Provedor && k.Operacao == d.Operacao && k.Campo == d.Campo) {
        usada[i] = conhecida = true;
        std::cout << "conhecida: " << Descrever(d) << " - " << k.Porque << "\n";
      }
    }
    if (!conhecida) ADD_FAILURE() << Descrever(d);
  }
  for (size_t i = 0; i < kConhecidas.size(); ++i)
    if (!usada[i])
      ADD_FAILURE() << "a diferenca conhecida " << kConhecidas[i].Provedor << " " << kConhecidas[i].Operacao << " "
                    << kConhecidas[i].Campo << " nao aparece mais: tire-a da tabela";
}

// ---- the walk itself, on rows made wrong one way at a time ----

constexpr std::string_view kNameSpaceServico = "http://nfse.abrasf.org.br";

// The standard ABRASF 2 request wrapper, as a row.
constexpr TOperacaoSoap Op(std::string_view sufixo = "Request", TFormaAcao acao = TFormaAcao::NameSpaceOperacao,
                           std::string_view texto = {}, std::string_view resposta = "outputXML",
                           std::string_view mensagem = "nfseDadosMsg") {
  return {.Metodo = TMetodo::tmRecepcionar, .Operacao = "RecepcionarLoteRps", .Sufixo = sufixo, .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = mensagem,
          .Forma = TFormaMensagem::Escapada, .Acao = acao, .TextoAcao = texto, .Resposta1 = resposta,
          .Resposta2 = "EnviarLoteRpsResposta"};
}
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};

constexpr TOperacaoSoap kCerta[] = {Op()};
constexpr TOperacaoSoap kOutraAcao[] = {Op("Request", TFormaAcao::Texto, "http://nfse.abrasf.org.br/GerarNfse")};
constexpr TOperacaoSoap kSemSufixo[] = {Op("")};
constexpr TOperacaoSoap kOutraResposta[] = {Op("Request", TFormaAcao::NameSpaceOperacao, {}, "return")};
constexpr TOperacaoSoap kOutroArgumento[] = {Op("Request", TFormaAcao::NameSpaceOperacao, {}, "outputXML", "xml")};

constexpr TDefinicaoClienteSoap Cliente(std::span<const TOperacaoSoap> ops, std::string_view ns = kNameSpaceServico) {
  return {.NameSpaceProducao = ns, .NameSpaceHomologacao = ns, .Operacoes = ops, .Limpeza = kLimpeza};
}
constexpr TDefinicaoClienteSoap kClienteCerto = Cliente(kCerta);
constexpr TDefinicaoClienteSoap kClienteOutraAcao = Cliente(kOutraAcao);
constexpr TDefinicaoClienteSoap kClienteSemSufixo = Cliente(kSemSufixo);
constexpr TDefinicaoClienteSoap kClienteOutraResposta = Cliente(kOutraResposta);
constexpr TDefinicaoClienteSoap kClienteOutroArgumento = Cliente(kOutroArgumento);
constexpr TDefinicaoClienteSoap kClienteNameSpaceDoEsquema = Cliente(kCerta, "http://www.abrasf.org.br/nfse.xsd");

constexpr TDefinicaoProvedor Definicao(const TDefinicaoClienteSoap& c, TTipoClienteNFSe t = TTipoClienteNFSe::Soap11) {
  return {.Cliente = t, .MimeType = t == TTipoClienteNFSe::Soap12 ? "application/soap+xml" : "text/xml",
          .Operacoes = &c};
}
constexpr TDefinicaoProvedor kDefCerta = Definicao(kClienteCerto);
constexpr TDefinicaoProvedor kDefOutraAcao = Definicao(kClienteOutraAcao);
constexpr TDefinicaoProvedor kDefSemSufixo = Definicao(kClienteSemSufixo);
constexpr TDefinicaoProvedor kDefOutraResposta = Definicao(kClienteOutraResposta);
constexpr TDefinicaoProvedor kDefOutroArgumento = Definicao(kClienteOutroArgumento);
constexpr TDefinicaoProvedor kDefNameSpaceDoEsquema = Definicao(kClienteNameSpaceDoEsquema);
constexpr TDefinicaoProvedor kDefSoap12 = Definicao(kClienteCerto, TTipoClienteNFSe::Soap12);

template <const TDefinicaoProvedor& D>
TFabrica Fabrica() {
  return [](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
    return TVozuNFSeXProvider::Criar<TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, D>>(&c);
  };
}

TEST(LinhasWSDL, UmaLinhaErradaDeUmJeitoEApontadaNoCampoQueDifere) {
  // The ABRASF 2.02 definition the stand-in's row judges (its made-up city).
  const json plano = Plano({"GestaoISS"});
  const json* achado = nullptr;
  for (const json& c : plano["casos"])
    if (c["origem"] == "rota abrasf202") achado = &c;
  ASSERT_NE(achado, nullptr) << plano.dump();
  const json& caso = *achado;

  struct TCaso {
    const char* nome;
    TFabrica fabrica;
    std::set<std::string> campos;  // the fields reported, none for the right row
  };
  const TCaso casos[] = {
      {"the standard wrapper", Fabrica<kDefCerta>(), {}},
      {"another operation's action", Fabrica<kDefOutraAcao>(), {"acao"}},
      {"body element without its suffix", Fabrica<kDefSemSufixo>(), {"elemento"}},
      {"reply walked through another child", Fabrica<kDefOutraResposta>(), {"resposta"}},
      {"message in another wrapper child", Fabrica<kDefOutroArgumento>(), {"filhos"}},
      {"SOAP 1.2 to a 1.1 service", Fabrica<kDefSoap12>(), {"versao"}},
      // Element and action both in another namespace: no operation is it.
      {"the schema's namespace for the service's", Fabrica<kDefNameSpaceDoEsquema>(), {"operacao"}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TPercurso r = Percorrer(caso, c.fabrica);
    EXPECT_EQ(r.Comparadas, 1);
    std::set<std::string> campos;
    std::string texto;
    for (const TDiferenca& d : r.Diferencas) {
      EXPECT_EQ(d.Operacao, "RecepcionarLoteRps");
      campos.insert(d.Campo);
      texto += Descrever(d) + "\n";
    }
    EXPECT_EQ(campos, c.campos) << texto;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
