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

std::string Elemento(std::string_view nome, const std::string& valor) {
  return "<" + std::string(nome) + ">" + fnd::EscaparTextoXml(valor) + "</" + std::string(nome) + ">";
}

std::string Aparado(const TVozuXmlNode* ANo, std::string_view ANome) { return vero::rtl::Trim(Texto(ANo, ANome)); }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGiap{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Cliente = TTipoClienteNFSe::Rest,
    .MetodoHTTP = "POST",
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Giap",
    .Leitor = "TNFSeR_Giap",
    .Tabelas = giap::kTabelas,
};

std::string TVozuNFSeProviderGiap::IssRetidoDescricao(TnfseIssRetido t) {
  switch (t) {
    case TnfseIssRetido::stRetencao: return "1 - Sim";
    case TnfseIssRetido::stNormal: return "0 - Não";
    case TnfseIssRetido::stSubstituicao:
    case TnfseIssRetido::stNenhum: break;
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

void TVozuNFSeProviderGiap::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  if (!AResposta.Sucesso) return;
  const std::vector<TVozuXmlNode*> notas = raiz->ChildNodes().FindAllLocal("notaFiscal");
  if (notas.empty()) return AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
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
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(rps), AResposta.XmlEnvio());
    TNFSe& nfse = nota.NFSe();
    nfse.Numero = numero;
    nfse.CodigoVerificacao = codigo;
    nfse.Link = link;
    nfse.IdentificacaoRps.Numero = rps;
    nfse.tpXML = TtpXML::txmlNFSe;
    nota.LerXML(nota.GerarXML());
    if (!fnd::OnlyNumber(numero).empty()) SalvarXmlNfse(nota, fnd::OnlyNumber(numero));
  }
}

void TVozuNFSeProviderGiap::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.CodVerificacao.empty())
    return AdicionarErro(AResposta, "X117", "Código de Verificação/Validação não informado.");
  AResposta.SetXmlEnvio("<consulta>" + Elemento("inscricaoMunicipal", fnd::OnlyNumber(InscMunEmitente())) +
                        Elemento("codigoVerificacao", AResposta.CodVerificacao) + "</consulta>");
}

void TVozuNFSeProviderGiap::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.CodigoVerificacao = Aparado(raiz, "codVerificacao");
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
  // The day-first form of the country's settings; a date it cannot read
  // fails the reply.
  const std::string emissao = Aparado(raiz, "dataEmissao");
  if (!emissao.empty()) AResposta.Data = vero::rtl::StrToDate(emissao);
}

void TVozuNFSeProviderGiap::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.CodCancelamento.empty()) return AdicionarErro(AResposta, "X109", "Código de Cancelamento não informado.");
  if (inf.NumeroNFSe.empty()) return AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  AResposta.SetXmlEnvio("<nfe><cancelaNota>" + Elemento("codigoMotivo", inf.CodCancelamento) +
                        Elemento("numeroNota", inf.NumeroNFSe) + "</cancelaNota></nfe>");
}

void TVozuNFSeProviderGiap::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.Lote = Texto(raiz, "NumeroLote");
  if (Filho(raiz, "notaFiscal") == nullptr) AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
}

}  // namespace vero::documents::nfse
