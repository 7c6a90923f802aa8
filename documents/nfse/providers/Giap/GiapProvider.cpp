#include "documents/nfse/providers/Giap/GiapProvider.h"

#include <string>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Giap/GiapCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/dates/VozuUtilDateTime.h"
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
using M = TConfigMsgDados;
using D = TDocElement;
using SC = TConfigSchemas;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\r\n"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::EnviarChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<M> kMsgDados[] = {
    pv::Valor<M>(TI::Texto, Aninhado<&M::XmlRps, &D::ElementoInf>(), "notaFiscal"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::XmlRps, &D::ElementoDoc>(), "nfe"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRps, &D::ElementoInf>(), "notaFiscal"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRps, &D::ElementoDoc>(), "nfe"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message is the body, at the operation's address.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmRecepcionar},
    {.Metodo = TMetodo::tmConsultarNFSePorRps},
    {.Metodo = TMetodo::tmCancelarNFSe},
};
// The registration as configured, a hyphen and the key; the key alone.
constexpr TCabecalhoHttp kCabecalhos[] = {
    {"Authorization", "{InscMun}-{ChaveAutoriz}"},
    {"postman-token", "{ChaveAutoriz}"},
};
// A bare text in place of the reply takes the reply's shape; an XML reply
// is decoded, its "&" escaped again for the parser.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::TextoEnvolvido, "<nfeReposta><notaFiscal><messages><code></code><message>",
     "</message><Correcao></Correcao></messages></notaFiscal></nfeReposta>"},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::Aparar},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    .Cabecalhos = kCabecalhos,
};

std::string Aparado(const TVozuXmlNode* ANo, std::string_view ANome) { return vero::rtl::Trim(Texto(ANo, ANome)); }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGiap{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Giap",
    .Leitor = "TNFSeR_Giap",
    .Tabelas = giap::kTabelas,
};

namespace {

using AS = TConfigAssinar;

// The namespaces of 1.01's header, types and batch.
#define VERO_NS_GIAP101(arquivo) "http://www.giap.com.br/" arquivo

constexpr TDescricaoCampo<G> kGeral101[] = {
    // A backslash and the letter n.
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\n"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "0"),
};
constexpr TDescricaoCampo<M> kMsgDados101[] = {
    pv::Valor<M>(TI::Texto, Membro<&M::Prefixo>(), "ns3"),
    pv::Valor<M>(TI::Texto, Membro<&M::PrefixoTipos>(), "ns4"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSePorFaixa, &D::ElementoDoc>(), "ConsultarNfseEnvio"),
    // Kept for the settings; no operation sends it.
    pv::Valor<M>(TI::Texto, Membro<&M::Cabecalho>(),
                 "<ns2:cabecalho versao=\"3\" xmlns:ns2=\"" VERO_NS_GIAP101("cabecalho_v03.xsd") "\">"
                 "<versaoDados>3</versaoDados></ns2:cabecalho>"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::XmlRps, &D::NameSpace>(), VERO_NS_GIAP101("tipos_v03.xsd")),
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRps, &D::NameSpace>(),
                 VERO_NS_GIAP101("servico_enviar_lote_rps_envio_v03.xsd")),
};
constexpr TDescricaoCampo<AS> kAssinar101[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas101[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "servico_enviar_lote_rps_envio_v03.xsd"),
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};
// The own layout's replies, not the family's elements.
constexpr TRetornoEsperado kRetornos101[] = {
    {TServicoNFSe::Emitir, ""},
    {TServicoNFSe::ConsultaNFSeporRps, ""},
    {TServicoNFSe::CancelaNFSe, ""},
};

// A "messages" value: its attribute of that name, else its child's text.
std::string ValorDaMensagem(const TVozuXmlNode* AMensagem, std::string_view ANome) {
  if (const TVozuXmlAttribute* a = AMensagem->Attributes().Find(ANome)) return a->Content();
  return Texto(AMensagem, ANome);
}

}  // namespace

// The batch in ABRASF 1.00, sent and answered as the own layout.
extern const TDefinicaoProvedor kDefinicaoGiap101{
    .Geral = kGeral101,
    .MsgDados = kMsgDados101,
    .Assinar = kAssinar101,
    .Schemas = kSchemas101,
    .Schema = "***",
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Giap101",
    .Leitor = "TNFSeR_ABRASFv1",
    .Retornos = kRetornos101,
};

std::string TVozuNFSeProviderGiap::IssRetidoDescricao(TnfseIssRetido t) {
  switch (t) {
    case TnfseIssRetido::stRetencao: return "1 - Sim";
    case TnfseIssRetido::stNormal: return "0 - Não";
    case TnfseIssRetido::stSubstituicao:
    case TnfseIssRetido::stNenhum:
    case TnfseIssRetido::stRetidoForaMunicipio:
    case TnfseIssRetido::stDevidoForaNaoRetido: break;
  }
  return {};
}

void TVozuNFSeProviderGiap::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio("<nfe>" + AParams.Xml + "</nfe>");
}

void TVozuNFSeProviderGiap::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                   const std::string&, const std::string&) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* no = Filho(ARaiz, "notaFiscal");
  if (no == nullptr) no = ARaiz;
  const std::string digitos = fnd::OnlyNumber(Texto(no, "statusEmissao"));
  const int status = vero::rtl::StrToIntDef(digitos, 0);
  if (status == 200) return;
  const TVozuXmlNode* mensagens = Filho(no, "messages");
  const std::string texto = mensagens == nullptr ? std::string() : vero::rtl::Trim(mensagens->Content());
  if (texto.empty()) return;
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = std::to_string(status);
  e.Descricao = texto;
}

template <typename TBase>
void TVozuNFSeProviderGiapPassos<TBase>::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = this->CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  this->ProcessarMensagemErros(raiz, AResposta, "", "");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  if (!AResposta.Sucesso) return;
  const std::vector<TVozuXmlNode*> notas = raiz->ChildNodes().FindAllLocal("notaFiscal");
  if (notas.empty()) return this->AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (const TVozuXmlNode* n : notas) {
    const std::string numero = Aparado(n, "numeroNota");
    const std::string codigo = Aparado(n, "codigoVerificacao");
    const std::string status = Aparado(n, "statusEmissao");
    const std::string link = vero::rtl::StringReplace(Aparado(n, "link"), "&amp;", "&", vero::rtl::rfReplaceAll);
    const std::string rps = Aparado(n, "numeroRps");
    AResposta.NumeroNota = numero;
    AResposta.CodigoVerificacao = codigo;
    AResposta.Situacao = status;
    AResposta.Link = link;
    AResposta.NumeroRps = rps;
    TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
    r.NumeroNota = numero;
    r.CodigoVerificacao = codigo;
    r.NumeroRps = rps;
    r.Link = link;
    r.Situacao = status;
    // A note the list lacks takes the request itself first.
    TNotaFiscal& nota =
        this->CarregarXmlNfse(this->Componente().NotasFiscais().FindByRps(rps), AResposta.XmlEnvio());
    TNFSe& nfse = nota.NFSe();
    nfse.Numero = numero;
    nfse.CodigoVerificacao = codigo;
    nfse.Link = link;
    nfse.IdentificacaoRps.Numero = rps;
    nfse.tpXML = TtpXML::txmlNFSe;
    nota.LerXML(nota.GerarXML());
    if (!fnd::OnlyNumber(numero).empty()) this->SalvarXmlNfse(nota, fnd::OnlyNumber(numero));
  }
}

template <typename TBase>
void TVozuNFSeProviderGiapPassos<TBase>::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.CodVerificacao.empty())
    return this->AdicionarErro(AResposta, "X117", "Código de Verificação/Validação não informado.");
  AResposta.SetXmlEnvio("<consulta>" + Elemento("inscricaoMunicipal", fnd::OnlyNumber(this->InscMunEmitente())) +
                        Elemento("codigoVerificacao", AResposta.CodVerificacao) + "</consulta>");
}

template <typename TBase>
void TVozuNFSeProviderGiapPassos<TBase>::LerRetornoConsulta(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                            std::string_view ACodigo, bool ALerEmissao) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = this->CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  this->ProcessarMensagemErros(raiz, AResposta, "", "");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.CodigoVerificacao = Aparado(raiz, ACodigo);
  const std::string existe = Aparado(raiz, "notaExiste");
  if (existe == "Sim") {
    AResposta.DescSituacao = "Nota Autorizada";
  } else if (existe == "Cancelada") {
    AResposta.DescSituacao = "Nota Cancelada";
    const std::string data = Aparado(raiz, "dataCancelamento");
    AResposta.Cancelamento().DataHora = data.empty() ? 0 : fnd::TextoParaDataHora(data, "DD/MM/YYYY");
    AResposta.Cancelamento().Motivo = "Nota Cancelada";
  } else {
    AResposta.DescSituacao = "Nota não Encontrada";
  }
  AResposta.NumeroNota = Aparado(raiz, "numeroNota");
  AResposta.Link = Aparado(raiz, "wsLink");
  if (!ALerEmissao) return;
  // The day-first form of the country's settings; a date it cannot read
  // fails the reply.
  const std::string emissao = Aparado(raiz, "dataEmissao");
  if (!emissao.empty()) AResposta.Data = vero::rtl::StrToDate(emissao);
}

template <typename TBase>
void TVozuNFSeProviderGiapPassos<TBase>::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.CodCancelamento.empty())
    return this->AdicionarErro(AResposta, "X109", "Código de Cancelamento não informado.");
  if (inf.NumeroNFSe.empty()) return this->AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  AResposta.SetXmlEnvio("<nfe><cancelaNota>" + Elemento("codigoMotivo", inf.CodCancelamento) +
                        Elemento("numeroNota", inf.NumeroNFSe) + "</cancelaNota></nfe>");
}

template <typename TBase>
void TVozuNFSeProviderGiapPassos<TBase>::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = this->CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  this->ProcessarMensagemErros(raiz, AResposta, "", "");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.Lote = Texto(raiz, "NumeroLote");
  if (Filho(raiz, "notaFiscal") == nullptr)
    this->AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
}

template class TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiapBase>;
template class TVozuNFSeProviderGiapPassos<TVozuNFSeProviderGiap101Base>;

void TVozuNFSeProviderGiap::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerRetornoConsulta(AResposta, "codVerificacao", true);
}

void TVozuNFSeProviderGiap101::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerRetornoConsulta(AResposta, "codigoVerificacao", false);
}

void TVozuNFSeProviderGiap101::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                      const std::string&, const std::string&) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* no = Filho(ARaiz, "notaFiscal");
  if (no == nullptr) no = ARaiz;
  const std::string status = Texto(no, "statusEmissao");
  if (vero::rtl::StrToIntDef(status, 0) == 200) return;
  const TVozuXmlNode* primeira = Filho(no, "messages");
  const std::string texto = primeira == nullptr ? std::string() : vero::rtl::Trim(primeira->Content());
  if (!texto.empty()) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = status;
    e.Descricao = texto;
    return;
  }
  for (const TVozuXmlNode* m : no->ChildNodes().FindAllLocal("messages")) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = ValorDaMensagem(m, "code");
    e.Descricao = ValorDaMensagem(m, "message");
  }
}

}  // namespace vero::documents::nfse
