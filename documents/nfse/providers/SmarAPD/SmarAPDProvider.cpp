#include "documents/nfse/providers/SmarAPD/SmarAPDProvider.h"

#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using MD = TConfigMsgDados;
using D = TDocElement;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLinkNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoInf>(), "nfd"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "tbnfd"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(), ""),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "nfdEntradaCancelar"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "nfd"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    // The signature's Id attribute is "ID", not the provider's "id".
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "WSEntradaNfd.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "WSSaidaNfd.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "WSEntradaCancelar.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLinkNFSe>(), "WSUtil.xsd"),
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The user's CPF and the password's digest right after the request
// element's start tag.
#define VERO_SMARAPD_LOGIN "<cpfUsuario>{Usuario}</cpfUsuario><hashSenha>{Senha|caixaalta|sha1base64}</hashSenha>"
// The request element in the prefix sil, declared on itself; no action and
// no answer path: the reply is the Body's content. The message is escaped
// whole ("&" too): with its tags alone escaped, a "&amp;" or "&lt;" of a
// text would reach the service as a bare "&" or a tag.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view argumento, TFormaMensagem forma,
                           std::string_view antes) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "sil", .NameSpace = TLocalNameSpace::NoElemento,
          .ArgMensagem = argumento, .Forma = forma, .Antes = antes};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "nfdEntrada", "nfd", TFormaMensagem::Escapada, VERO_SMARAPD_LOGIN),
    // The registration as the issuer typed it.
    Op(TMetodo::tmConsultarLote, "nfdSaida", "recibo", TFormaMensagem::Escapada,
       VERO_SMARAPD_LOGIN "<inscricaoMunicipal>{InscMun}</inscricaoMunicipal>"),
    Op(TMetodo::tmConsultarLinkNFSe, "urlNfd", "", TFormaMensagem::Direta, ""),
    Op(TMetodo::tmCancelarNFSe, "nfdEntradaCancelar", "nfd", TFormaMensagem::Escapada, VERO_SMARAPD_LOGIN),
};
#undef VERO_SMARAPD_LOGIN
// A message naming a tag ("tag &lt;x&gt;") keeps it as "tag [x]" so the
// decoding below makes no element of it.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::SubstituirSeTiver, "&gt;", "]", "tag &lt;"},
    {TPassoLimpeza::Substituir, "tag &lt;", "tag ["},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceSmarAPD,
    .NameSpaceHomologacao = kNameSpaceSmarAPD,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// A child the reply must have: its absence is a reading failure.
TVozuXmlNode* Exigido(const TVozuXmlNode* no, std::string_view nome) {
  TVozuXmlNode* f = Filho(no, nome);
  if (f == nullptr) throw vero::rtl::Exception("Resposta sem o elemento " + std::string(nome) + ".");
  return f;
}

int Numero(const std::string& s, size_t de, size_t n, bool& ok) {
  int v = 0;
  if (de + n > s.size()) {
    ok = false;
    return 0;
  }
  for (size_t i = de; i < de + n; ++i) {
    if (s[i] < '0' || s[i] > '9') {
      ok = false;
      return 0;
    }
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSmarAPD{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceSmarAPD,
    .Schema = kSchemaNaoImplementado,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SmarAPD",
    .Leitor = "TNFSeR_SmarAPD",
};

vero::rtl::TDateTime DataHoraSmarAPD(const std::string& ATexto) {
  const std::string t = vero::rtl::Trim(ATexto);
  bool ok = t.size() >= 10 && t[2] == '/' && t[5] == '/';
  const int dia = Numero(t, 0, 2, ok), mes = Numero(t, 3, 2, ok), ano = Numero(t, 6, 4, ok);
  vero::rtl::TDateTime data = 0;
  if (!ok || !vero::rtl::TryEncodeDate(ano, mes, dia, data)) return 0;
  // The time as far as it goes.
  const std::string hora = vero::rtl::Trim(t.substr(10));
  int partes[3] = {0, 0, 0};
  for (size_t i = 0, p = 0; i < 3 && p + 2 <= hora.size(); ++i, p += 3) {
    bool bom = true;
    const int v = Numero(hora, p, 2, bom);
    if (!bom) break;
    partes[i] = v;
  }
  vero::rtl::TDateTime tempo = 0;
  if (!vero::rtl::TryEncodeTime(partes[0], partes[1], partes[2], 0, tempo)) tempo = 0;
  return data + tempo;
}

void TVozuNFSeProviderSmarAPD::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                      const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ALista.empty() ? nullptr : Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string texto = vero::rtl::Trim(item->Content());
    if (texto.find("Erro:") != std::string::npos) {
      std::string descricao = Texto(item, "return");
      if (descricao.empty()) descricao = texto;
      Erro(AResposta, "", descricao);
      continue;
    }
    const std::string codigo = Texto(item, "Codigo");
    const std::string descricao = Texto(item, "Descricao");
    if (!codigo.empty() && !descricao.empty()) Erro(AResposta, codigo, descricao);
  }
}

std::string TVozuNFSeProviderSmarAPD::PrepararRpsParaLote(const std::string& AXml) {
  return "<nfd>" + fnd::SeparaDados(AXml, "nfd") + "</nfd>";
}

void TVozuNFSeProviderSmarAPD::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio("<tbnfd>" + AParams.Xml + "</tbnfd>");
}

void TVozuNFSeProviderSmarAPD::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "return");
  const TVozuXmlNode* recibo = Filho(Filho(Filho(raiz, "return"), "nfd"), "recibo");
  if (recibo == nullptr) return;
  AResposta.Protocolo = Texto(recibo, "codrecibo");
  AResposta.Data = DataHoraSmarAPD(Texto(recibo, "datahora"));
}

void TVozuNFSeProviderSmarAPD::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) return Erro(AResposta, "X101", "Número do Protocolo não informado.");
  AResposta.SetXmlEnvio("<recibo>" + Elemento("codrecibo", AResposta.Protocolo) + "</recibo>");
}

void TVozuNFSeProviderSmarAPD::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "return");
  const std::vector<TVozuXmlNode*> lotes = Exigido(raiz, "return")->ChildNodes().FindAllLocal("tbnfd");
  if (lotes.empty()) return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (const TVozuXmlNode* lote : lotes) {
    const TVozuXmlNode* nota = Filho(Exigido(Exigido(lote, "nfdok"), "NewDataSet"), "NOTA_FISCAL");
    if (nota == nullptr) continue;
    AResposta.NumeroNota = Texto(nota, "NumeroNota");
    TNotaFiscal& carregada = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(Texto(nota, "NumeroRps")),
                                             lote->OuterXml());
    SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota));
  }
}

void TVozuNFSeProviderSmarAPD::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const TInfConsultaLinkNFSe& inf = AResposta.InfConsultaLinkNFSe();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.SerieNFSe.empty()) return Erro(AResposta, "X112", "Série da NFSe não informada.");
  AResposta.SetXmlEnvio(
      Elemento("codigoMunicipio", std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio())) +
      Elemento("numeroNfd", inf.NumeroNFSe) + Elemento("serieNfd", inf.SerieNFSe) +
      Elemento("inscricaoMunicipal", fnd::OnlyNumber(InscMunEmitente())));
}

void TVozuNFSeProviderSmarAPD::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "return");
  const TVozuXmlNode* util = Filho(Exigido(raiz, "return"), "util");
  if (util == nullptr) return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  AResposta.Link = Texto(util, "urlAutenticidade");
  AResposta.Protocolo.clear();
  const size_t p = vero::rtl::UpperCase(AResposta.Link).find("&CHAVE=");
  if (p != std::string::npos) AResposta.Protocolo = vero::rtl::Trim(AResposta.Link.substr(p + 7, 12));
}

void TVozuNFSeProviderSmarAPD::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  AResposta.SetXmlEnvio("<nfd>" + Elemento("inscricaomunicipalemissor", fnd::OnlyNumber(InscMunEmitente())) +
                        Elemento("numeronf", inf.NumeroNFSe) + Elemento("motivocancelamento", inf.MotCancelamento) +
                        Elemento("datacancelamento", vero::rtl::FormatDateTime("dd/mm/yyyy", Agora())) + "</nfd>");
}

void TVozuNFSeProviderSmarAPD::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "return");
}

}  // namespace vero::documents::nfse
