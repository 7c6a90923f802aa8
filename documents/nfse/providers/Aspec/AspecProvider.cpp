#include "documents/nfse/providers/Aspec/AspecProvider.h"

#include <memory>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;
using vero::foundation::TVozuJSONObject;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
};

// The generation at its address plus the provider's path.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmGerar, .Path = "{Path}"},
};
// The service closes some replies with one brace too many after a text.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Substituir, "\"}\"}", "\"}}"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    // The RPS carries the issuer's token.
    .SegredosNaMensagem = true,
};

constexpr std::string_view kAmbienteTeste = "AMBIENTE DE TESTE";

void Erro(TNFSeWebserviceResponse& AResposta, const std::string& ACodigo, const std::string& ADescricao,
          const std::string& ACorrecao = {}) {
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = ACodigo;
  e.Descricao = ADescricao;
  e.Correcao = ACorrecao;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAspec{
    .Geral = kGeral,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Aspec",
    .Leitor = "TNFSeR_Aspec",
};

void TVozuNFSeProviderAspec::LerErroJson(TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta) {
  TVozuJSONObject* m = AJson.GetAsJSONObject("Message");
  if (m == nullptr) return;
  std::string detalhes;
  vero::foundation::TVozuJSONArray* itens = m->GetAsJSONArray("DetailError");
  for (int i = 0; i < itens->Count(); ++i) detalhes = itens->GetItems(i) + "\r" + detalhes;
  const std::string codigo = m->GetAsString("Code");
  Erro(AResposta, vero::rtl::Trim(codigo.size() > 5 ? codigo.substr(5, 3) : std::string()),
       vero::rtl::TrimRight(m->GetAsString("Message") + "\r" + m->GetAsString("MessageDev")),
       vero::rtl::TrimRight(m->GetAsString("Detail") + "\r" + m->GetAsString("DetailDev") + "\r" + detalhes));
}

void TVozuNFSeProviderAspec::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  TVozuNFSeProviderAspecBase::PrepararEmitir(AResposta);
}

void TVozuNFSeProviderAspec::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
  Method = "POST";
  Path.clear();
}

void TVozuNFSeProviderAspec::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  const std::string& retorno = AResposta.XmlRetorno();
  if (retorno.empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  if (retorno.front() == '[') {
    // An array answer is the service's error, whatever else it holds.
    std::string objeto = retorno;
    if (objeto.size() >= 2 && objeto.back() == ']') objeto = objeto.substr(1, objeto.size() - 2);
    try {
      std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(objeto);
      const std::string msg = json->GetAsString("msg");
      Erro(AResposta, "", msg);
    } catch (const std::exception&) {
      Erro(AResposta, "", retorno);
    }
    AResposta.Sucesso = false;
    return;
  }
  if (retorno.front() != '{') {
    // Neither object nor array (a page, a bare line): not read as a success.
    Erro(AResposta, "", retorno);
    return;
  }
  // A reply that is no JSON raises, and the run reports it as a
  // connection failure.
  std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(retorno);
  try {
    LerErroJson(*json, AResposta);
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    if (!AResposta.Sucesso) return;
    AResposta.NumeroNota = json->GetAsString("numeroNFSe");
    AResposta.CodigoVerificacao = json->GetAsString("codigoVerificacao");
    if (json->GetAsString("msg").find(kAmbienteTeste) == std::string::npos) return;
    // An issuer still on the service's test environment issued nothing.
    AResposta.Sucesso = false;
    AResposta.NumeroNota.clear();
    AResposta.DescSituacao = "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.";
    Erro(AResposta, "X999", json->GetAsString("Mensagem"),
         "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ DO EMISSOR");
  } catch (const std::exception& e) {
    AResposta.Sucesso = false;
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
