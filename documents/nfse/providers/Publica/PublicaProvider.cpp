#include "documents/nfse/providers/Publica/PublicaProvider.h"

#include <cstdio>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoDoc>(), "ConsultarNfseFaixaEnvio"),
    // The unit message's signature goes inside its RPS, over InfRps.
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoInf>(), "InfRps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoDoc>(), "Rps"),
};

// The message as a CDATA section in "XML" of an operation element whose
// prefix the envelope declares; no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta,
                           TFormaMensagem forma = TFormaMensagem::CDATA) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ns2", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "XML", .Forma = forma, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    // Its answer is named as the NFS-e query's.
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
    // Only the cancellation carries the XML declaration.
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", TFormaMensagem::CDATAComDeclaracao),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoPublica,
    .NameSpaceHomologacao = kNameSpaceServicoPublica,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoPrimeiroCompactaSemPrefixos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Protocolo|CompNfse"},
    {TServicoNFSe::ConsultaNFSeporRps, "CompNfse|ComplNfse"},
};

// The integer value (0 when it is none) in fifteen digits.
std::string Quinze(const std::string& numero) {
  const int64_t n = vero::rtl::StrToInt64Def(vero::rtl::Trim(numero), 0);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%015lld", static_cast<long long>(n < 0 ? 0 : n));
  return buf;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPublica{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaPedidosRpsLoteGerar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpacePublica,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Publica",
    .Leitor = "TNFSeR_Publica",
    .Retornos = kRetornos,
};

std::string TVozuNFSeProviderPublica::NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) {
  if (t == TnfseNaturezaOperacao::no511) return "511 - ISS devido para outro município (Simples Nacional)";
  return TVozuNFSeProviderPublicaBase::NaturezaOperacaoDescricao(t);
}

std::string TVozuNFSeProviderPublica::DefinirIDCancelamento(const std::string&, const std::string&,
                                                            const std::string& ANumeroNfse) {
  const std::string& id = GetConfigGeral().NomeAtributoId;
  if (id.empty()) return {};
  return " " + id + "=\"CANC" + vero::foundation::EscaparTextoXml(ANumeroNfse) + "\"";
}

void TVozuNFSeProviderPublica::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  GetConfigAssinar().AtributoIdDoProvedor = true;
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return TVozuNFSeProviderPublicaBase::PrepararEmitir(AResposta);
  PrepararGerarNfseEnvio(AResposta);
}

void TVozuNFSeProviderPublica::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario)
    return TVozuNFSeProviderPublicaBase::TratarRetornoEmitir(AResposta);
  // No check of its own for an empty answer: it fails to parse, which the
  // run reports as a connection error.
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  LerRetornoUnitario(raiz, AResposta);
  const std::vector<TVozuXmlNode*> comps = NotasDaListaNfse(raiz, AResposta);
  if (comps.empty()) return;
  for (TVozuXmlNode* comp : comps) CarregarCompNfse(comp, AResposta);
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

void TVozuNFSeProviderPublica::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  Componente().NotasFiscais().Clear();
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  TVozuXmlNode* nota = Filho(Filho(raiz, "ListaNfse"), "CompNfse");
  if (nota == nullptr) nota = Filho(raiz, "ComplNfse");
  if (nota == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* base = nota;
  if (TVozuXmlNode* tc = Filho(nota, "tcCompNfse")) {
    base = tc;
    if (TVozuXmlNode* canc = Filho(tc, "NfseCancelamento")) {
      AResposta.Data = DataHora(Filho(canc, "Confirmacao"), "DataHora", FormatoDataHora);
      AResposta.DescSituacao = "Nota Cancelada";
    }
  } else if (TVozuXmlNode* conf = Filho(Filho(nota, "NfseCancelamento"), "Confirmacao")) {
    AResposta.Data = DataHora(conf, "DataHora", FormatoDataHora);
    AResposta.DescSituacao = "Nota Cancelada";
  }
  TVozuXmlNode* nfse = Filho(base, "Nfse");
  if (nfse == nullptr) return;
  if (TVozuXmlNode* inf = Filho(nfse, "InfNfse")) {
    AResposta.IdNota = LerConteudoAtributo(inf->Attributes().Find("id"));
    AResposta.NumeroNota = Texto(inf, "Numero");
    AResposta.Link = vero::rtl::StringReplace(Texto(inf, "LinkVisualizacaoNfse"), "&amp;", "&", vero::rtl::rfReplaceAll);
    AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
    AResposta.Data = DataHora(inf, "DataEmissao", FormatoDataEmissao);
  }
  TNotaFiscal& carregada = CarregarXmlNfse(nullptr, *nota);
  SalvarXmlNfse(carregada, AResposta.NumeroNota);
}

void TVozuNFSeProviderPublica::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.tpConsulta != TtpConsulta::tcPorNumero && inf.tpConsulta != TtpConsulta::tcPorFaixa &&
      inf.tpConsulta != TtpConsulta::tcPorPeriodo) {
    AdicionarErro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  inf.NumeroIniNFSe = Quinze(inf.NumeroIniNFSe);
  inf.NumeroFinNFSe = Quinze(inf.NumeroFinNFSe);
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  const std::string& ns = GetConfigMsgDados().ConsultarNFSe.NameSpace;
  AResposta.SetXmlEnvio("<ConsultarNfseFaixaEnvio" + (ns.empty() ? std::string() : " xmlns=\"" + ns + "\"") + ">" +
                        "<Prestador>" + Elemento("", "Cnpj", CNPJEmitente()) + GetInscMunic(InscMunEmitente(), "") +
                        "</Prestador>" + "<Faixa><NumeroNfseInicial>" + vero::foundation::OnlyNumber(inf.NumeroIniNFSe) +
                        "</NumeroNfseInicial>" + "<NumeroNfseFinal>" +
                        vero::foundation::OnlyNumber(inf.NumeroFinNFSe) + "</NumeroNfseFinal>" + "</Faixa>" +
                        "</ConsultarNfseFaixaEnvio>");
}

void TVozuNFSeProviderPublica::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TInfCancelamento& inf = AResposta.InfCancelamento();
  // An empty number stays empty, so the base still refuses it.
  if (!inf.NumeroNFSe.empty()) inf.NumeroNFSe = Quinze(inf.NumeroNFSe);
  TVozuNFSeProviderPublicaBase::PrepararCancelaNFSe(AResposta);
}

void TVozuNFSeProviderPublica::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                        TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  // The issue year in place of the padded number's first four digits.
  const std::string numero = vero::rtl::FormatDateTime("yyyy", inf.DataEmissaoNFSe) +
                             (inf.NumeroNFSe.size() > 4 ? inf.NumeroNFSe.substr(4) : std::string());
  AResposta.SetXmlEnvio("<" + P + "CancelarNfseEnvio " + p.NameSpace + ">" + "<" + P + "Pedido>" + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + ">" + "<" + T + "IdentificacaoNfse>" +
                        Elemento(T, "Numero", numero) +
                        Elemento(T, "Cnpj", vero::foundation::OnlyNumber(CNPJEmitente())) +
                        GetInscMunic(InscMunEmitente(), T) + Elemento(T, "CodigoMunicipio", GetConfigGeral().CodIBGE) +
                        Elemento(T, "CodigoVerificacao", inf.CodVerificacao) + "</" + T + "IdentificacaoNfse>" +
                        Elemento(T, "CodigoCancelamento", inf.CodCancelamento) + p.Extra1 + "</" + T +
                        "InfPedidoCancelamento>" + "</" + P + "Pedido>" + "</" + P + "CancelarNfseEnvio>");
}

}  // namespace vero::documents::nfse
