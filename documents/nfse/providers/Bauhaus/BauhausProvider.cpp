#include "documents/nfse/providers/Bauhaus/BauhausProvider.h"

#include <memory>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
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
using conv::TMetodo;
using fnd::TVozuJSONObject;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "1"),
};

constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpezaBauhaus,
    .OperacoesRest = kOperacoesRestBauhaus,
    .Cabecalhos = kCabecalhosBauhaus,
};

// A reply of neither the note nor the service's error (a refusal of the
// key in another form) is no success.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "DadosNfse|Message"},
    {TServicoNFSe::CancelaNFSe, "DadosNfse|Message"},
    {TServicoNFSe::SubstituiNFSe, "DadosNfse|Message"},
};

constexpr std::string_view kAmbienteTeste = "AMBIENTE DE TESTE";

// The reply parsed; an empty one is X201 and gives null. A reply that is
// no JSON raises, and the run reports it as a connection failure.
std::unique_ptr<TVozuJSONObject> LerJson(TNFSeWebserviceResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = "X201";
    e.Descricao = "WebService retornou um XML vazio.";
    return nullptr;
  }
  return TVozuJSONObject::Parse(AResposta.XmlRetorno());
}

// A member that must be there, else the reply is unreadable.
TVozuJSONObject& Objeto(TVozuJSONObject& AJson, std::string_view ANome) {
  TVozuJSONObject* o = AJson.GetAsJSONObject(ANome);
  if (o == nullptr) throw vero::rtl::Exception("O retorno não traz o objeto " + std::string(ANome) + ".");
  return *o;
}

std::string SemFinalEmBranco(const std::string& ATexto) { return vero::rtl::TrimRight(ATexto); }

// The request's "Prestador": the digits of the municipal registration as a
// number.
std::unique_ptr<TVozuJSONObject> Prestador(const std::string& AInscMun) {
  auto prestador = std::make_unique<TVozuJSONObject>();
  prestador->AddMember("InscricaoMunicipal", vero::rtl::StrToInt64Def(fnd::OnlyNumber(AInscMun), 0), true);
  return prestador;
}

std::unique_ptr<TVozuJSONObject> Cancelamento(const std::string& AMotivo) {
  auto cancelamento = std::make_unique<TVozuJSONObject>();
  cancelamento->AddMember("Motivo", AMotivo, true);
  return cancelamento;
}

// The cancellation of a note, with its substitute's number when it is
// replaced.
std::string PedidoCancelamento(const TInfCancelamento& AInf, bool ASubstituta, const std::string& AInscMun) {
  auto nota = std::make_unique<TVozuJSONObject>();
  nota->AddMember("Numero", vero::rtl::StrToInt64Def(AInf.NumeroNFSe, 0), true);
  if (ASubstituta) nota->AddMember("Substituta", vero::rtl::StrToInt64Def(AInf.NumeroNFSeSubst, 0), true);
  nota->AddMember("Cancelamento", Cancelamento(AInf.MotCancelamento));
  nota->AddMember("Prestador", Prestador(AInscMun));
  TVozuJSONObject pedido;
  pedido.AddMember("DadosNota", std::move(nota));
  return pedido.ToJSON();
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoBauhaus{
    .Geral = kGeral,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Bauhaus",
    .Leitor = "TNFSeR_Bauhaus",
    .Retornos = kRetornos,
};

bool TVozuNFSeProviderBauhaus::LerErroJson(TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta) {
  TVozuJSONObject* mensagem = AJson.GetAsJSONObject("Message");
  if (mensagem == nullptr) return false;
  // The details in reverse order, each closed by a carriage return.
  std::string detalhes;
  if (fnd::TVozuJSONArray* itens = mensagem->GetAsJSONArray("DetailError"))
    for (int i = 0; i < itens->Count(); ++i) detalhes = itens->GetItems(i) + "\r" + detalhes;
  const std::string codigo = mensagem->GetAsString("Code");
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = vero::rtl::Trim(codigo.size() > 5 ? codigo.substr(5, 3) : std::string());
  e.Descricao = SemFinalEmBranco(mensagem->GetAsString("Message") + "\r" + mensagem->GetAsString("MessageDev"));
  e.Correcao = SemFinalEmBranco(mensagem->GetAsString("Detail") + "\r" + mensagem->GetAsString("DetailDev") + "\r" +
                                detalhes);
  return true;
}

void TVozuNFSeProviderBauhaus::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
  Method = "POST";
  Path.clear();
}

void TVozuNFSeProviderBauhaus::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = LerJson(AResposta);
  if (!json || LerErroJson(*json, AResposta)) return;
  TVozuJSONObject* dados = json->GetAsJSONObject("DadosNfse");
  if (dados == nullptr) return;
  AResposta.NumeroNota = dados->GetAsString("Numero");
  const std::string mensagem = dados->GetAsString("Mensagem");
  if (mensagem.find(kAmbienteTeste) == std::string::npos) return;
  // An issuer still on the service's test environment issued nothing.
  AResposta.Sucesso = false;
  AResposta.NumeroNota.clear();
  AResposta.DescSituacao = "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.";
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = "X999";
  e.Descricao = mensagem;
  e.Correcao = "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ DO EMISSOR";
}

void TVozuNFSeProviderBauhaus::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumeroRps.empty()) return AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
  Path = "?NumeroRps=" + fnd::EncodeURLElement(AResposta.NumeroRps);
  Method = "GET";
  AResposta.SetXmlEnvio(Path);
}

void TVozuNFSeProviderBauhaus::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const std::string& numero = AResposta.InfConsultaNFSe().NumeroIniNFSe;
  if (numero.empty()) return AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  Path = "?NumeroNfse=" + fnd::EncodeURLElement(numero);
  Method = "GET";
  AResposta.SetXmlEnvio(Path);
}

void TVozuNFSeProviderBauhaus::LerNotaConsultada(TNFSeWebserviceResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = LerJson(AResposta);
  if (!json || LerErroJson(*json, AResposta)) return;
  TVozuJSONObject& dados = Objeto(*json, "DadosNfse");
  TVozuJSONObject& rps = Objeto(dados, "Rps");
  const std::string numeroRps = rps.GetAsString("Numero");
  AResposta.NumeroNota = dados.GetAsString("NumeroNfse");
  AResposta.SerieNota = rps.GetAsString("Serie");
  AResposta.Data = dados.GetAsISODateTime("DataEmissao");
  AResposta.Link = vero::rtl::StringReplace(dados.GetAsString("LinkNfse"), "&amp;", "&", vero::rtl::rfReplaceAll);
  AResposta.Protocolo = dados.GetAsString("CodigoValidacao");
  AResposta.Situacao = dados.GetAsString("SituacaoNfse");
  AResposta.Lote = numeroRps;
  if (AResposta.Situacao == "2") {
    AResposta.DescSituacao = "Cancelada";
    AResposta.DataCanc = Objeto(dados, "Cancelamento").GetAsISODate("Data");
  } else {
    AResposta.DescSituacao = "Normal";
  }
  TNotasFiscais& notas = Componente().NotasFiscais();
  TNotaFiscal* nota = !numeroRps.empty() ? notas.FindByRps(numeroRps) : notas.FindByNFSe(AResposta.NumeroNota);
  TNotaFiscal& carregada = CarregarXmlNfse(nota, AResposta.XmlRetorno());
  SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota));
  SalvarXmlCompactado(AResposta, carregada, dados);
}

void TVozuNFSeProviderBauhaus::SalvarXmlCompactado(TNFSeWebserviceResponse& AResposta, TNotaFiscal& ANota,
                                                   TVozuJSONObject& ADados) {
  const std::string compactado = ADados.GetAsString("XmlCompactado");
  if (compactado.empty()) return;
  TVozuNFSeX& c = Componente();
  const std::string nome =
      c.Configuracoes().Arquivos().NomeLongoNFSe()
          ? MontarChaveNFSe(c.Configuracoes().WebServices().UFCodigo(), AResposta.Data,
                            fnd::OnlyNumber(ANota.NFSe().Prestador.IdentificacaoPrestador.CNPJCPF),
                            vero::rtl::StrToInt64Def(AResposta.NumeroNota, 0), 56)
          : AResposta.NumeroNota + AResposta.SerieNota;
  // A small packed text may stand for a huge one: unpacked up to the
  // limit of a reply.
  std::string xml = fnd::DeCompressLimitado(fnd::DecodeBase64(compactado), fnd::LimiteResposta());
  xml = RemoverEspacosEntreTags(ObterConteudoTag(xml, "ComplNfse", true, true));
  if (xml.empty()) return AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  TVozuXmlDocument doc;
  doc.LoadFromXml(xml);
  // The NFS-e folder takes it as XML, beside the JSON note; a name from
  // the reply that could leave the folder is not written.
  TConfigGeral& g = GetConfigGeral();
  g.FormatoNFSe = TFormatoArquivo::tfaXml;
  SalvarXmlNfse(nome, xml);
  g.FormatoNFSe = TFormatoArquivo::tfaJson;
}

void TVozuNFSeProviderBauhaus::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerNotaConsultada(AResposta);
}

void TVozuNFSeProviderBauhaus::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) return AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
  // A PDF asked for: nothing of the reply is read.
  if (AResposta.InfConsultaNFSe().tpRetorno != conv::TtpRetorno::trXml) return;
  LerNotaConsultada(AResposta);
}

namespace {

bool EmSubstituicao(const TNFSeWebserviceResponse& AResposta) {
  return dynamic_cast<const TNFSeSubstituiNFSeResponse*>(&AResposta) != nullptr;
}

}  // namespace

bool TVozuNFSeProviderBauhaus::Substitui() const {
  const TDefinicaoProvedor* d = DefinicaoCliente();
  return d != nullptr && d->Operacoes != nullptr && OperacaoRest(*d->Operacoes, TMetodo::tmSubstituirNFSe) != nullptr;
}

void TVozuNFSeProviderBauhaus::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  // The substitution makes its own request with its own checks.
  if (EmSubstituicao(AResposta) && Substitui()) return;
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.MotCancelamento.empty()) return AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  AResposta.SetXmlEnvio(PedidoCancelamento(inf, false, InscMunEmitente()));
  Method = "POST";
  Path.clear();
}

void TVozuNFSeProviderBauhaus::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  if (!Substitui()) return TVozuNFSeProviderBauhausBase::PrepararSubstituiNFSe(AResposta);
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.NumeroNFSeSubst.empty())
    return AdicionarErro(AResposta, "X135", "Número da NFSe Substituta não informado.");
  if (inf.MotCancelamento.empty()) return AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  AResposta.SetXmlEnvio(PedidoCancelamento(inf, true, InscMunEmitente()));
  Method = "POST";
  Path.clear();
}

void TVozuNFSeProviderBauhaus::LerCancelamento(TNFSeCancelaNFSeResponse& AResposta) {
  std::unique_ptr<TVozuJSONObject> json = LerJson(AResposta);
  if (!json || LerErroJson(*json, AResposta)) return;
  TVozuJSONObject* dados = json->GetAsJSONObject("DadosNfse");
  if (dados == nullptr) return;
  AResposta.NumeroNota = dados->GetAsString("Numero");
  AResposta.DataCanc = dados->GetAsISODate("DataCancelamento");
}

void TVozuNFSeProviderBauhaus::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  LerCancelamento(AResposta);
}

void TVozuNFSeProviderBauhaus::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  if (!Substitui()) return TVozuNFSeProviderBauhausBase::TratarRetornoSubstituiNFSe(AResposta);
  LerCancelamento(AResposta);
}

}  // namespace vero::documents::nfse
