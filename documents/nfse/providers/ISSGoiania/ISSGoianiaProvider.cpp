#include "documents/nfse/providers/ISSGoiania/ISSGoianiaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHora;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeralProprio[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "0"),
};
constexpr auto kGeral = pv::Juntar<G>(kGeralProprio, pv::kServicosSoUnitario);
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message escaped in "ws:ArquivoXML"; no header.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "ws:ArquivoXML", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResult", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRps", "ConsultarNfseRpsResult", "ConsultarNfseRpsResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoISSGoiania,
    .NameSpaceHomologacao = kNameSpaceServicoISSGoiania,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSemEspacos,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

// A path the reply must hold: its absence stops the reading (the run
// reports it as a connection error, as any unreadable reply).
TVozuXmlNode* Exigir(const TVozuXmlNode* no, std::string_view nome, std::string_view onde) {
  TVozuXmlNode* f = Filho(no, nome);
  if (f == nullptr)
    throw EVozuDFeException("Elemento " + std::string(nome) + " não encontrado em " + std::string(onde));
  return f;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSGoiania200{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceISSGoiania,
    .Schema = "nfse_gyn_v02.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSGoiania200",
    .Leitor = "TNFSeR_ISSGoiania200",
};

std::string AssinaturaDentroDoRpsGoiania(const std::string& AMensagem) {
  constexpr std::string_view kFim = "</InfDeclaracaoPrestacaoServico>";
  const std::string assinatura = vero::foundation::RetornarConteudoEntre(AMensagem, "<Signature", "</Signature>", true);
  std::string semAssinatura = AMensagem;
  if (!assinatura.empty())
    for (size_t p = semAssinatura.find(assinatura); p != std::string::npos; p = semAssinatura.find(assinatura, p))
      semAssinatura.erase(p, assinatura.size());
  const size_t fim = semAssinatura.find(kFim);
  if (fim == std::string::npos) return AMensagem;
  return semAssinatura.substr(0, fim + kFim.size()) + assinatura + "</Rps></GerarNfseEnvio>";
}

void TVozuNFSeProviderISSGoiania200::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  if (AMetodo == TMetodo::tmGerar) AResposta.SetXmlEnvio(AssinaturaDentroDoRpsGoiania(AResposta.XmlEnvio()));
  TVozuNFSeProviderISSGoiania200Base::ValidarSchema(AResposta, AMetodo);
}

bool TVozuNFSeProviderISSGoiania200::MensagemEhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                                                      const std::string& ACorrecao) {
  if (ACodigo == "L000") return true;
  return TVozuNFSeProviderISSGoiania200Base::MensagemEhAlerta(ACodigo, AMensagem, ACorrecao);
}

bool TVozuNFSeProviderISSGoiania200::MensagemEhErro(const std::string& ACodigo, const std::string& AMensagem,
                                                    const std::string& ACorrecao) {
  if (ACodigo == "L000") return false;
  return TVozuNFSeProviderISSGoiania200Base::MensagemEhErro(ACodigo, AMensagem, ACorrecao);
}

void TVozuNFSeProviderISSGoiania200::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  const std::vector<TVozuXmlNode*> comps = LerRespostaLote(doc, AResposta, TFormatoCampo::fcDataHora);
  // A note without one of its groups ends the reading there: the notes
  // before it stay loaded and saved.
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* inf = Filho(Filho(comp, "Nfse"), "InfNfse");
    if (inf == nullptr) return;
    AResposta.NumeroNota = Texto(inf, "Numero");
    AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
    TVozuXmlNode* idRps = Filho(Filho(inf, "DeclaracaoPrestacaoServico"), "IdentificacaoRps");
    if (idRps == nullptr) return;
    const std::string rps = Texto(idRps, "Numero");
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(rps), *comp);
    SalvarXmlNfse(nota, AResposta.NumeroNota);
  }
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

void TVozuNFSeProviderISSGoiania200::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  TVozuXmlNode* comp = Filho(raiz, "CompNfse");
  if (comp == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  if (TVozuXmlNode* canc = Filho(comp, "NfseCancelamento")) {
    AResposta.Data = DataHora(Exigir(canc, "Confirmacao", "NfseCancelamento"), "DataHora");
    AResposta.DescSituacao = "Nota Cancelada";
  }
  TVozuXmlNode* nfse = Filho(comp, "Nfse");
  if (nfse == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* inf = Exigir(nfse, "InfNfse", "Nfse");
  AResposta.NumeroNota = Texto(inf, "Numero");
  AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  AResposta.Data = DataHora(inf, "DataEmissao");
  TNotasFiscais& notas = Componente().NotasFiscais();
  TNotaFiscal* nota = notas.FindByNFSe(AResposta.NumeroNota);
  if (nota == nullptr)
    if (TVozuXmlNode* dec = Filho(inf, "DeclaracaoPrestacaoServico"))
      nota = notas.FindByRps(Texto(Exigir(dec, "IdentificacaoRps", "DeclaracaoPrestacaoServico"), "Numero"));
  SalvarXmlNfse(CarregarXmlNfse(nota, *comp), AResposta.NumeroNota);
}

}  // namespace vero::documents::nfse
