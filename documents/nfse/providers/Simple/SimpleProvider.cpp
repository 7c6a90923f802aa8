#include "documents/nfse/providers/Simple/SimpleProvider.h"

#include <array>
#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The issuer's registration, login and password, as text.
#define VERO_SIMPLE_AUTENTICACAO "<iCMC>{InscMun}</iCMC><sLogin>{Usuario}</sLogin><sSenha>{Senha}</sSenha>"
// The message straight in the "tem" operation element, the authentication
// after it (emission, cancellation) or before it (queries); no action; the
// answer the operation's Result.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resultado, bool autenticacaoAntes) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoElemento,
          .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resultado,
          .Antes = autenticacaoAntes ? VERO_SIMPLE_AUTENTICACAO : "",
          .Depois = autenticacaoAntes ? "" : VERO_SIMPLE_AUTENTICACAO};
}
#undef VERO_SIMPLE_AUTENTICACAO
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "LeRPSeGravaNota", "LeRPSeGravaNotaResult", false),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultaNotaporRPS", "ConsultaNotaporRPSResult", true),
    Op(TMetodo::tmConsultarNFSe, "ConsultaNota", "ConsultaNotaResult", true),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ListarNotas", "ListarNotasResult", true),
    Op(TMetodo::tmCancelarNFSe, "CancelarNota", "CancelarNotaResult", false),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
// The implementer's own value of the service namespace.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "http://tempuri.org/",
    .NameSpaceHomologacao = "http://tempuri.org/",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

using TT = TTipoTributacaoRPS;
// The not-taxed-in-the-city code first: an unknown code reads as it.
constexpr std::array<std::string_view, 6> kCodigosTributacao{"N", "S", "I", "R", "P", "T"};
constexpr std::array<int, 6> kValoresTributacao{
    static_cast<int>(TT::ttTribnoMun),   static_cast<int>(TT::ttSimplesNacional),
    static_cast<int>(TT::ttTribnoMunIsento), static_cast<int>(TT::ttRetidonoMun),
    static_cast<int>(TT::ttTribforaMun), static_cast<int>(TT::ttExpServicos)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoTributacaoRPS, {kCodigosTributacao, kValoresTributacao}}};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSimple{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Simple",
    .Leitor = "TNFSeR_Simple",
    .Tabelas = kTabelas,
};

void TVozuNFSeProviderSimple::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string&, const std::string&) {
  if (ARaiz == nullptr) return;
  std::vector<TVozuXmlNode*> itens = ARaiz->ChildNodes().FindAllLocal("Nota");
  if (itens.empty()) itens = ARaiz->ChildNodes().FindAllLocal("CancelamentoNota");
  for (const TVozuXmlNode* item : itens) {
    std::string texto = Texto(item, "sRetorno");
    if (texto.empty()) texto = Texto(item, "sRetornoCanc");
    if (texto == "Atualizado OK" || texto == "Nota Cancelada") continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo.clear();
    e.Descricao = texto;
    e.Correcao.clear();
  }
}

TVozuXmlNode* TVozuNFSeProviderSimple::LerErros(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz != nullptr) ProcessarMensagemErros(raiz, AResposta, "", "");
  return raiz;
}

void TVozuNFSeProviderSimple::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio("<tNota>" + AParams.Xml + "</tNota>");
}

void TVozuNFSeProviderSimple::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    LerErros(doc, AResposta);
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSimple::LerNotas(TNFSeWebserviceResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerErros(doc, AResposta);
    if (raiz == nullptr) return;
    const std::vector<TVozuXmlNode*> notas = raiz->ChildNodes().FindAllLocal("Nota");
    if (notas.empty()) return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    for (TVozuXmlNode* item : notas) {
      const std::string numero = Texto(item, "iNota");
      TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(numero), *item);
      SalvarXmlNfse(nota, fnd::OnlyNumber(numero));
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSimple::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  const TInfConsultaNFSe* inf = AResposta.InfConsultaNFSe();
  // The component's RPS query gives the number in the response itself.
  const std::string numero = inf != nullptr && !inf->NumeroRps.empty() ? inf->NumeroRps : AResposta.NumeroRps;
  if (numero.empty()) return Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
  if (inf == nullptr || inf->DataRecibo == 0) return Erro(AResposta, "X136", "Data de Recibo não informada.");
  AResposta.SetXmlEnvio(Elemento("iRPS", numero) + Elemento("sCPFCNPJ", fnd::OnlyNumber(CNPJEmitente())) +
                        Elemento("dDataRecibo", Data(inf->DataRecibo)));
}

void TVozuNFSeProviderSimple::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderSimple::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.tpConsulta == TtpConsulta::tcPorFaixa || inf.tpConsulta == TtpConsulta::tcPorPeriodo)
    return PrepararConsultaNFSeporFaixa(AResposta);
  if (inf.NumeroIniNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(Elemento("iNota", inf.NumeroIniNFSe) + Elemento("sCPFCNPJ", fnd::OnlyNumber(CNPJEmitente())));
}

void TVozuNFSeProviderSimple::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TtpConsulta tipo = AResposta.InfConsultaNFSe().tpConsulta;
  if (tipo == TtpConsulta::tcPorFaixa || tipo == TtpConsulta::tcPorPeriodo)
    return TratarRetornoConsultaNFSeporFaixa(AResposta);
  LerNotas(AResposta);
}

void TVozuNFSeProviderSimple::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.DataInicial == 0) return Erro(AResposta, "X115", "Data Inicial não informada.");
  if (inf.DataFinal == 0) return Erro(AResposta, "X116", "Data Final não informada.");
  AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  AResposta.SetXmlEnvio(Elemento("dDataInicial", Data(inf.DataInicial)) + Elemento("dDataFinal", Data(inf.DataFinal)) +
                        Elemento("sCPFCNPJ", fnd::OnlyNumber(CNPJEmitente())));
}

void TVozuNFSeProviderSimple::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderSimple::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.SerieNFSe.empty()) return Erro(AResposta, "X112", "Série da NFSe não informada.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  // Today by the component's clock.
  AResposta.SetXmlEnvio("<tCancelamentoNota><CancelamentoNota><sRetornoCanc></sRetornoCanc>" +
                        Elemento("sContribuinteCanc", fnd::OnlyNumber(CNPJEmitente())) +
                        Elemento("iNotaCanc", inf.NumeroNFSe) + Elemento("sSerieCanc", inf.SerieNFSe) +
                        Elemento("dDataCancelamento", Data(Agora())) + Elemento("sMotivoCanc", inf.MotCancelamento) +
                        "</CancelamentoNota></tCancelamentoNota>");
}

void TVozuNFSeProviderSimple::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerErros(doc, AResposta);
    // A header that says the request failed is a refusal too.
    if (raiz != nullptr && Texto(Filho(raiz, "Cabecalho"), "Sucesso") == "N")
      Erro(AResposta, "", "Cancelamento não efetuado.");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
