#include "boleto/webservices/banks/BancoBrasilAPI.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

constexpr const char* cSecao = "BancoBrasilAPI";
constexpr const char* cCaminhoBase = "/cobrancas/v2";

std::string Data(vero::rtl::TDateTime AData) { return vero::foundation::FormatDateBr(AData, "DD.MM.YYYY"); }

double Reais(vero::rtl::Currency AValor) { return static_cast<double>(AValor.Raw()) / 10000.0; }

int64_t Inteiro64(const std::string& ATexto) { return vero::rtl::StrToInt64Def(ATexto, 0); }

int64_t Digitos64(const std::string& ATexto) { return Inteiro64(vero::foundation::OnlyNumber(ATexto)); }

// The bank's species codes; the match is exact, letter case included.
struct TEspecieBB {
  const char* Especie;
  int Codigo;
};
constexpr TEspecieBB kEspecies[] = {
    {"CH", 1},   {"DM", 2},   {"DMI", 3}, {"DS", 4},  {"DSI", 5},  {"DR", 6},  {"LC", 7},  {"NCC", 8},
    {"NCE", 9},  {"NCI", 10}, {"NCR", 11}, {"NP", 12}, {"NPR", 13}, {"TM", 14}, {"TS", 15}, {"NS", 16},
    {"RC", 17},  {"FAT", 18}, {"ND", 19}, {"AP", 20}, {"ME", 21},  {"PC", 22},
};

int CodigoEspecie(const std::string& AEspecie) {
  for (const TEspecieBB& e : kEspecies)
    if (AEspecie == e.Especie) return e.Codigo;
  return vero::rtl::StrToIntDef(AEspecie, 0);
}

// Upper case of the a-z letters only, as the bank's free texts ask.
std::string MaiusculasAZ(std::string ATexto) {
  for (char& c : ATexto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ATexto;
}

// Blank, "-", ".", digits, A-Z and the upper-case accented letters.
std::string CampoBeneficiario(const std::string& ADocumento) {
  static const std::string cAcentuadas[] = {"À", "Á", "Â", "Ã", "Ä", "Å", "È", "É", "Ê", "Ë", "Ì", "Í",
                                            "Î", "Ï", "Ò", "Ó", "Ô", "Õ", "Ö", "Ù", "Ú", "Û", "Ü"};
  const std::string texto = vero::rtl::AnsiUpperCase(ADocumento);
  std::string saida;
  size_t caracteres = 0;
  for (size_t i = 0; i < texto.size() && caracteres < 30;) {
    const char c = texto[i];
    if (c == ' ' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      saida += c;
      ++caracteres;
      ++i;
      continue;
    }
    bool aceita = false;
    for (const std::string& a : cAcentuadas) {
      if (texto.compare(i, a.size(), a) == 0) {
        saida += a;
        ++caracteres;
        i += a.size();
        aceita = true;
        break;
      }
    }
    if (!aceita) ++i;
  }
  return vero::rtl::Trim(saida);
}

int TipoInscricao(const std::string& ADocumento) { return ADocumento.size() == 11 ? 1 : 2; }

void AdicionarDescontoInclusao(TVozuJSONObject& ARaiz, const char* ANome, TVozuTipoDesconto ATipo,
                               vero::rtl::Currency AValor, vero::rtl::TDateTime AData) {
  if (AData <= 0) return;
  auto obj = std::make_unique<TVozuJSONObject>();
  const int tipo = static_cast<int>(ATipo);
  obj->AddMember("tipo", static_cast<int32_t>(tipo), true);
  obj->AddMember("dataExpiracao", Data(AData), true);
  if (tipo == 1) obj->AddMember("valor", Reais(AValor), true);
  if (tipo == 2) obj->AddMember("porcentagem", Reais(AValor), true);
  ARaiz.AddMember(ANome, std::move(obj));
}

int32_t TipoMora(const std::string& ACodigo) { return vero::rtl::StrToIntDef(ACodigo, 3); }

std::string TextoFiltroData(const char* AChave, vero::rtl::TDateTime AData) {
  return AData > 0 ? std::string(AChave) + Data(AData) : std::string();
}

}  // namespace

TBoletoW_BancoBrasil_API::TBoletoW_BancoBrasil_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept = "application/json";
  if (OAuth() != nullptr) {
    TVidoZizaveWebServiceURL& token = OAuth()->WebServiceURL();
    token.URLProducao = LerServicoWS(cSecao, "TokenProducao");
    token.URLHomologacao = LerServicoWS(cSecao, "TokenSandBox");
    token.URLSandBox = token.URLHomologacao;
    token.SetPathURI("/oauth/token");
    OAuth()->ParamsNoCorpo = true;
  }
}

void TBoletoW_BancoBrasil_API::Authorization() {
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_BancoBrasil_API::DefinirContentType() { ContentType = "application/json"; }

void TBoletoW_BancoBrasil_API::DefinirURL() {
  const std::string sufixo = cCaminhoBase;
  WebServiceURL().URLProducao = LerServicoWS(cSecao, "Producao") + sufixo;
  WebServiceURL().URLHomologacao = LerServicoWS(cSecao, "Homologacao") + sufixo;
  WebServiceURL().URLSandBox = LerServicoWS(cSecao, "SandBox") + sufixo;
  // An environment without a host keeps no address.
  if (LerServicoWS(cSecao, "Producao").empty()) WebServiceURL().URLProducao.clear();
  if (LerServicoWS(cSecao, "Homologacao").empty()) WebServiceURL().URLHomologacao.clear();
  if (LerServicoWS(cSecao, "SandBox").empty()) WebServiceURL().URLSandBox.clear();

  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  const std::string chave = "?gw-dev-app-key=" + Boleto->Cedente()->CedenteWS()->KeyUser;
  const std::string numero = Titulos != nullptr ? Boleto->Banco()->FormataNossoNumero(Titulos) : std::string();
  const std::string convenio = vero::foundation::OnlyNumber(Boleto->Cedente()->Convenio);
  std::string caminho;
  switch (operacao) {
    case TOperacao::tpInclui: caminho = "/boletos" + chave; break;
    case TOperacao::tpAltera: caminho = "/boletos/" + numero + chave; break;
    case TOperacao::tpBaixa: caminho = "/boletos/" + numero + "/baixar" + chave; break;
    case TOperacao::tpConsulta: caminho = "/boletos" + chave + "&" + ParametrosConsulta(); break;
    case TOperacao::tpConsultaDetalhe: caminho = "/boletos/" + numero + chave + "&numeroConvenio=" + convenio; break;
    case TOperacao::tpPIXCriar: caminho = "/boletos/" + numero + "/gerar-pix" + chave; break;
    case TOperacao::tpPIXCancelar: caminho = "/boletos/" + numero + "/cancelar-pix" + chave; break;
    case TOperacao::tpPIXConsultar:
      caminho = "/boletos/" + numero + "/pix" + chave + "&numeroConvenio=" + convenio;
      break;
    default: return;
  }
  WebServiceURL().SetPathURI(caminho);
}

void TBoletoW_BancoBrasil_API::GerarHeader() {
  DefinirContentType();
  if (!Boleto->KeySoftwareHouse.empty()) AdicionarHeaderParam("x-bb-portal-devx-cnpj-parceiro", Boleto->KeySoftwareHouse);
}

void TBoletoW_BancoBrasil_API::GerarDados() {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  switch (operacao) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = CorpoInclusao();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      DadosMsg = CorpoAlteracao();
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpPIXCriar:
    case TOperacao::tpPIXCancelar:
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = CorpoConvenio();
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
    case TOperacao::tpPIXConsultar:
      MetodoHTTP = TMetodoHTTP::htGET;
      DadosMsg.clear();
      break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(operacao) +
                                   " nao Implementado para este Banco");
  }
}

std::string TBoletoW_BancoBrasil_API::CorpoConvenio() const {
  TVozuJSONObject json;
  json.AddMember("numeroConvenio", Digitos64(Boleto->Cedente()->Convenio), true);
  return json.ToJSON();
}

std::string TBoletoW_BancoBrasil_API::ParametrosConsulta() const {
  const TVidoZizaveWSFiltroConsulta* filtro = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (filtro == nullptr) return {};
  const std::string classe(ClassName());
  if (filtro->IndicadorSituacao == 0)
    throw EVidoZizaveWSException(classe + " Obrigatório informar o indicadorSituacao diferente de isbNenhum. ");
  if (Boleto->Cedente()->Agencia().empty())
    throw EVidoZizaveWSException(classe + " Obrigatório informar o agenciaBeneficiario. ");
  if (Boleto->Cedente()->Conta().empty())
    throw EVidoZizaveWSException(classe + " Obrigatório informar o contaBeneficiario. ");

  std::vector<std::string> p;
  p.push_back(std::string("indicadorSituacao=") + (filtro->IndicadorSituacao == 2 ? "B" : "A"));
  if (filtro->ContaCaucao > 0) p.push_back("contaCaucao=" + std::to_string(filtro->ContaCaucao));
  p.push_back("agenciaBeneficiario=" +
              vero::foundation::RemoveZerosEsquerda(vero::foundation::OnlyNumber(Boleto->Cedente()->Agencia())));
  p.push_back("contaBeneficiario=" +
              vero::foundation::RemoveZerosEsquerda(vero::foundation::OnlyNumber(Boleto->Cedente()->Conta())));
  if (filtro->Carteira > 0) p.push_back("carteiraConvenio=" + std::to_string(filtro->Carteira));
  if (filtro->CarteiraVariacao > 0) p.push_back("variacaoCarteiraConvenio=" + std::to_string(filtro->CarteiraVariacao));
  if (filtro->ModalidadeCobranca > 0) p.push_back("modalidadeCobranca=" + std::to_string(filtro->ModalidadeCobranca));
  const std::string pagador = vero::foundation::OnlyCPFCNPJAlphaNum(filtro->CnpjCpfPagador);
  if (pagador.size() == 14) {
    p.push_back("cnpjPagador=" + pagador.substr(0, 12));
    p.push_back("digitoCNPJPagador=" + pagador.substr(12, 2));
  } else if (pagador.size() == 11) {
    p.push_back("cpfPagador=" + pagador.substr(0, 9));
    p.push_back("digitoCPFPagador=" + pagador.substr(9, 2));
  }
  const auto datas = {std::pair{"dataInicioVencimento=", filtro->DataVencimento()->DataInicio},
                      std::pair{"dataFimVencimento=", filtro->DataVencimento()->DataFinal},
                      std::pair{"dataInicioRegistro=", filtro->DataRegistro()->DataInicio},
                      std::pair{"dataFimRegistro=", filtro->DataRegistro()->DataFinal},
                      std::pair{"dataInicioMovimento=", filtro->DataMovimento()->DataInicio},
                      std::pair{"dataFimMovimento=", filtro->DataMovimento()->DataFinal}};
  for (const auto& [chave, data] : datas)
    if (data > 0) p.push_back(TextoFiltroData(chave, data));
  if (filtro->CodigoEstadoTituloCobranca > 0)
    p.push_back("codigoEstadoTituloCobranca=" + std::to_string(filtro->CodigoEstadoTituloCobranca));
  if (filtro->BoletoVencido != 0) p.push_back(std::string("boletoVencido=") + (filtro->BoletoVencido == 2 ? "S" : "N"));
  if (filtro->IndiceContinuidade > 0) p.push_back("indice=" + vero::foundation::FloatToString(filtro->IndiceContinuidade));

  std::string q;
  for (size_t i = 0; i < p.size(); ++i) q += (i ? "&" : "") + p[i];
  return q;
}

std::string TBoletoW_BancoBrasil_API::CorpoInclusao() {
  if (Titulos == nullptr) return {};
  TVozuTitulo& t = *Titulos;
  TVozuCedente& cedente = *Boleto->Cedente();
  TVozuJSONObject json;
  json.AddMember("numeroConvenio", Digitos64(cedente.Convenio), true);
  json.AddMember("numeroCarteira", Digitos64(t.Carteira()), true);
  json.AddMember("numeroVariacaoCarteira", Digitos64(cedente.Modalidade), true);
  json.AddMember("codigoModalidade", static_cast<int32_t>(cedente.CaracTitulo == TVozuCaracTitulo::tcVinculada ? 4 : 1),
                 true);
  json.AddMember("dataEmissao", Data(t.DataDocumento), true);
  json.AddMember("dataVencimento", Data(t.Vencimento()), true);
  json.AddMember("valorOriginal", Reais(t.ValorDocumento()), true);
  json.AddMember("valorAbatimento", Reais(t.ValorAbatimento), true);

  int32_t diasProtesto = 0;
  if (t.DataProtesto() > 0) {
    const int32_t dias = t.DiasDeProtesto();
    const bool uteis = t.TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis;
    const bool valido = uteis ? (dias >= 3 && dias <= 5)
                              : ((dias >= 6 && dias <= 29) || dias == 35 || dias == 40 || dias == 45);
    if (!valido)
      throw EVidoZizaveWSException(std::string(ClassName()) + " TipoDiasProtesto ou DataProtesto inválido." + "\r\n" +
                                   "Para DiasUteis: deve ser entre 3 e 5." + "\r\n" +
                                   "Para DiasCorridos: deve ser 6..29, 35, 40 ou 45." + "\r\n" +
                                   LerServicoWS(cSecao, "ReferenciaRegistro"));
    diasProtesto = dias;
  }
  json.AddMember("quantidadeDiasProtesto", diasProtesto, true);
  if (t.DataLimitePagto > 0) {
    json.AddMember("indicadorAceiteTituloVencido", "S", true);
    json.AddMember("numeroDiasLimiteRecebimento",
                   static_cast<int32_t>(std::trunc(t.DataLimitePagto - t.Vencimento())), true);
  }
  json.AddMember("codigoAceite", t.Aceite == TVozuAceiteTitulo::atSim ? "A" : "N", true);
  json.AddMember("codigoTipoTitulo", static_cast<int32_t>(CodigoEspecie(t.EspecieDoc)), true);
  json.AddMember("descricaoTipoTitulo", t.EspecieDoc, true);
  json.AddMember("indicadorPermissaoRecebimentoParcial",
                 t.TipoPagamento == TTipo_Pagamento::tpAceita_Qualquer_Valor ? "S" : "N", true);
  json.AddMember("campoUtilizacaoBeneficiario", CampoBeneficiario(t.NumeroDocumento), true);
  const std::string seuNumero = t.SeuNumero.empty() ? t.NumeroDocumento : t.SeuNumero;
  json.AddMember("numeroTituloBeneficiario", vero::rtl::Trim(MaiusculasAZ(seuNumero)).substr(0, 15), true);
  if (vero::rtl::StrToInt64Def(t.GetNossoNumero(), 0) > 0)
    json.AddMember("numeroTituloCliente", Boleto->Banco()->FormataNossoNumero(&t), true);
  std::string mensagem;
  for (const std::string& linha : t.Mensagem) mensagem += linha + "\r\n";
  json.AddMember("mensagemBloquetoOcorrencia", MaiusculasAZ(vero::rtl::Trim(mensagem).substr(0, 30)), true);

  AdicionarDescontoInclusao(json, "desconto", t.TipoDesconto, t.ValorDesconto, t.DataDesconto);
  AdicionarDescontoInclusao(json, "segundoDesconto", t.TipoDesconto2, t.ValorDesconto2, t.DataDesconto2);
  AdicionarDescontoInclusao(json, "terceiroDesconto", t.TipoDesconto3, t.ValorDesconto3, t.DataDesconto3);

  if (t.ValorMoraJuros > 0) {
    if (t.CodigoMora().empty()) {
      switch (t.CodigoMoraJuros) {
        case TVozuCodigoJuros::cjValorDia: t.SetCodigoMora("1"); break;
        case TVozuCodigoJuros::cjTaxaMensal: t.SetCodigoMora("2"); break;
        case TVozuCodigoJuros::cjIsento: t.SetCodigoMora("3"); break;
        default: break;
      }
    }
    auto juros = std::make_unique<TVozuJSONObject>();
    const int32_t tipo = TipoMora(t.CodigoMora());
    juros->AddMember("tipo", tipo, true);
    if (tipo == 1) juros->AddMember("valor", t.ValorMoraJuros, true);
    if (tipo == 2) juros->AddMember("porcentagem", t.ValorMoraJuros, true);
    json.AddMember("jurosMora", std::move(juros));
  }
  if (t.DataMulta > 0) {
    auto multa = std::make_unique<TVozuJSONObject>();
    const int32_t tipo = t.PercentualMulta <= 0 ? 0 : (t.MultaValorFixo ? 1 : 2);
    multa->AddMember("tipo", tipo, true);
    if (tipo != 0) {
      multa->AddMember("data", Data(t.DataMulta), true);
      if (tipo == 1) multa->AddMember("valor", t.PercentualMulta, true);
      if (tipo == 2) multa->AddMember("porcentagem", t.PercentualMulta, true);
    }
    json.AddMember("multa", std::move(multa));
  }

  const TVozuSacado& sacado = *t.Sacado();
  auto pagador = std::make_unique<TVozuJSONObject>();
  const std::string documento = vero::foundation::OnlyCPFCNPJAlphaNum(sacado.CNPJCPF);
  pagador->AddMember("tipoInscricao", static_cast<int32_t>(TipoInscricao(documento)), true);
  pagador->AddMember("numeroInscricao", documento, true);
  pagador->AddMember("nome", sacado.NomeSacado, true);
  pagador->AddMember("endereco", sacado.Logradouro + " " + sacado.Numero, true);
  pagador->AddMember("cep", Digitos64(sacado.CEP), true);
  pagador->AddMember("cidade", sacado.Cidade, true);
  pagador->AddMember("bairro", sacado.Bairro, true);
  pagador->AddMember("uf", sacado.UF, true);
  json.AddMember("pagador", std::move(pagador));

  const TVozuSacadoAvalista& avalista = *sacado.SacadoAvalista();
  if (!avalista.CNPJCPF.empty()) {
    auto final = std::make_unique<TVozuJSONObject>();
    const std::string doc = vero::foundation::OnlyCPFCNPJAlphaNum(avalista.CNPJCPF);
    final->AddMember("tipoInscricao", static_cast<int32_t>(TipoInscricao(doc)), true);
    final->AddMember("numeroInscricao", doc, true);
    final->AddMember("nome", avalista.NomeAvalista, true);
    json.AddMember("beneficiarioFinal", std::move(final));
  }
  if (t.DiasDeNegativacao() > 0) {
    json.AddMember("quantidadeDiasNegativacao", t.DiasDeNegativacao(), true);
    json.AddMember("orgaoNegativador", Inteiro64(t.OrgaoNegativador), true);
  }
  json.AddMember("indicadorPix", Boleto->Cedente()->CedenteWS()->IndicadorPix ? "S" : "N", true);
  return json.ToJSON();
}

namespace {

struct TDescontoAlteracao {
  const char* Tipo;
  const char* Valor;
  const char* Percentual;
  const char* Data;
};
constexpr TDescontoAlteracao kDescontoAtribuir[] = {
    {"tipoPrimeiroDesconto", "valorPrimeiroDesconto", "percentualPrimeiroDesconto", "dataPrimeiroDesconto"},
    {"tipoSegundoDesconto", "valorSegundoDesconto", "percentualSegundoDesconto", "dataSegundoDesconto"},
    {"tipoTerceiroDesconto", "valorTerceiroDesconto", "percentualTerceiroDesconto", "dataTerceiroDesconto"},
};
constexpr TDescontoAlteracao kDescontoAlterar[] = {
    {"tipoPrimeiroDesconto", "novoValorPrimeiroDesconto", "novoPercentualPrimeiroDesconto",
     "novaDataLimitePrimeiroDesconto"},
    {"tipoSegundoDesconto", "novoValorSegundoDesconto", "novoPercentualSegundoDesconto",
     "novaDataLimiteSegundoDesconto"},
    {"tipoTerceiroDesconto", "novoValorTerceiroDesconto", "novoPercentualTerceiroDesconto",
     "novaDataLimiteTerceiroDesconto"},
};

std::unique_ptr<TVozuJSONObject> ObjetoDescontos(const TVozuTitulo& t, const TDescontoAlteracao (&AMembros)[3]) {
  const TVozuTipoDesconto tipos[] = {t.TipoDesconto, t.TipoDesconto2, t.TipoDesconto3};
  const vero::rtl::Currency valores[] = {t.ValorDesconto, t.ValorDesconto2, t.ValorDesconto3};
  const vero::rtl::TDateTime datas[] = {t.DataDesconto, t.DataDesconto2, t.DataDesconto3};
  if (valores[0].Raw() == 0 && valores[1].Raw() == 0 && valores[2].Raw() == 0) return nullptr;
  auto obj = std::make_unique<TVozuJSONObject>();
  for (int i = 0; i < 3; ++i) {
    if (valores[i].Raw() <= 0) continue;
    const int32_t tipo = static_cast<int32_t>(tipos[i]);
    obj->AddMember(AMembros[i].Tipo, tipo, true);
    if (tipo == 1) obj->AddMember(AMembros[i].Valor, Reais(valores[i]), true);
    if (tipo == 2) obj->AddMember(AMembros[i].Percentual, Reais(valores[i]), true);
    obj->AddMember(AMembros[i].Data, Data(datas[i]), true);
  }
  return obj;
}

using O = TVozuTipoOcorrencia;

// The indicator each alteration sends; the object (when any) is built below.
struct TAlteracaoBB {
  O Ocorrencia;
  const char* Indicador;
};
constexpr TAlteracaoBB kAlteracoes[] = {
    {O::toRemessaConcederAbatimento, "indicadorIncluirAbatimento"},
    {O::toRemessaCancelarAbatimento, "indicadorAlterarAbatimento"},
    {O::toRemessaAlterarValorAbatimento, "indicadorAlterarAbatimento"},
    {O::toRemessaConcederDesconto, "indicadorAtribuirDesconto"},
    {O::toRemessaAlterarVencimento, "indicadorNovaDataVencimento"},
    {O::toRemessaProtestar, "indicadorProtestar"},
    {O::toRemessaSustarProtesto, "indicadorSustacaoProtesto"},
    {O::toRemessaCancelarInstrucaoProtesto, "indicadorCancelarProtesto"},
    {O::toRemessaDispensarJuros, "indicadorDispensarJuros"},
    {O::toRemessaAlterarNomeEnderecoSacado, "indicadorAlterarEnderecoPagador"},
    {O::toRemessaAlterarSeuNumero, "indicadorAlterarSeuNumero"},
    {O::toRemessaCobrarJurosMora, "indicadorCobrarJuros"},
    {O::toRemessaAlterarMulta, "indicadorCobrarMulta"},
    {O::toRemessaDispensarMulta, "indicadorDispensarMulta"},
    {O::toRemessaAlterarDesconto, "indicadorAlterarDesconto"},
    {O::toRemessaNaoConcederDesconto, "indicadorAlterarDataDesconto"},
    {O::toRemessaAlterarPrazoLimiteRecebimento, "indicadorAlterarPrazoBoletoVencido"},
    {O::toRemessaNegativacaoSemProtesto, "indicadorNegativar"},
    {O::toRemessaExcluirNegativacaoSerasaBaixar, "indicadorNegativar"},
    {O::toRemessaPedidoNegativacao, "indicadorNegativar"},
    {O::toRemessaExcluirNegativacaoBaixar, "indicadorNegativar"},
    {O::toRemessaAlteracaoValorNominal, "indicadorNovoValorNominal"},
};

void ObjetoAlteracao(TVozuJSONObject& json, const TVozuTitulo& t, O oc) {
  auto obj = std::make_unique<TVozuJSONObject>();
  const char* nome = nullptr;
  switch (oc) {
    case O::toRemessaConcederAbatimento:
      if (t.ValorAbatimento.Raw() > 0) {
        nome = "abatimento";
        obj->AddMember("valorAbatimento", Reais(t.ValorAbatimento), true);
      }
      break;
    case O::toRemessaCancelarAbatimento:
    case O::toRemessaAlterarValorAbatimento:
      if (t.ValorAbatimento.Raw() > 0) {
        nome = "alteracaoAbatimento";
        obj->AddMember("novoValorAbatimento", Reais(t.ValorAbatimento), true);
      }
      break;
    case O::toRemessaConcederDesconto:
    case O::toRemessaAlterarDesconto:
      if (auto d = ObjetoDescontos(t, oc == O::toRemessaConcederDesconto ? kDescontoAtribuir : kDescontoAlterar)) {
        json.AddMember(oc == O::toRemessaConcederDesconto ? "desconto" : "alteracaoDesconto", std::move(d));
      }
      return;
    case O::toRemessaAlterarVencimento:
      if (t.Vencimento() > 0) {
        nome = "alteracaoData";
        obj->AddMember("novaDataVencimento", Data(t.Vencimento()), true);
      }
      break;
    case O::toRemessaProtestar:
      if (t.DiasDeProtesto() > 0) {
        nome = "protesto";
        obj->AddMember("quantidadeDiasProtesto", t.DiasDeProtesto(), true);
      }
      break;
    case O::toRemessaAlterarSeuNumero:
      if (!t.SeuNumero.empty()) {
        nome = "alteracaoSeuNumero";
        obj->AddMember("codigoSeuNumero", t.SeuNumero, true);
      }
      break;
    case O::toRemessaAlterarNomeEnderecoSacado: {
      const TVozuSacado& s = *t.Sacado();
      nome = "alteracaoEndereco";
      obj->AddMember("enderecoPagador", s.Logradouro, true);
      obj->AddMember("bairroPagador", s.Bairro, true);
      obj->AddMember("cidadePagador", s.Cidade, true);
      obj->AddMember("UFPagador", s.UF, true);
      obj->AddMember("CEPPagador", s.CEP, true);
      break;
    }
    case O::toRemessaAlterarPrazoLimiteRecebimento: {
      const int64_t dias = std::llabs(static_cast<long long>(std::trunc(t.DataLimitePagto - t.Vencimento())));
      if (dias > 0) {
        nome = "alteracaoPrazo";
        obj->AddMember("quantidadeDiasAceite", dias, true);
      }
      break;
    }
    case O::toRemessaAlteracaoValorNominal:
      if (t.ValorDocumento().Raw() != 0) {
        nome = "alteracaoValor";
        if (t.ValorDocumento().Raw() > 0) obj->AddMember("novoValorNominal", Reais(t.ValorDocumento()), true);
      }
      break;
    case O::toRemessaCobrarJurosMora:
      if (t.ValorMoraJuros > 0) {
        nome = "juros";
        const int32_t tipo = TipoMora(t.CodigoMora());
        obj->AddMember("tipoJuros", tipo, true);
        if (tipo == 1) obj->AddMember("valorJuros", t.ValorMoraJuros, true);
        if (tipo == 2) obj->AddMember("taxaJuros", t.ValorMoraJuros, true);
      }
      break;
    case O::toRemessaAlterarMulta:
      if (t.DataMulta > 0) {
        nome = "multa";
        const int32_t tipo = t.PercentualMulta > 0 ? (t.MultaValorFixo ? 1 : 2) : 3;
        obj->AddMember("tipoMulta", tipo, true);
        obj->AddMember("dataInicioMulta", Data(t.DataMulta), true);
        if (tipo == 1) obj->AddMember("valorMulta", t.PercentualMulta, true);
        if (tipo == 2) obj->AddMember("taxaMulta", t.PercentualMulta, true);
      }
      break;
    case O::toRemessaNaoConcederDesconto:
      if (t.DataDesconto != 0 || t.DataDesconto2 != 0 || t.DataDesconto3 != 0) {
        nome = "alteracaoDataDesconto";
        if (t.DataDesconto > 0) obj->AddMember("novaDataLimitePrimeiroDesconto", Data(t.DataDesconto), true);
        if (t.DataDesconto2 > 0) obj->AddMember("novaDataLimiteSegundoDesconto", Data(t.DataDesconto2), true);
        if (t.DataDesconto3 > 0) obj->AddMember("novaDataLimiteTerceiroDesconto", Data(t.DataDesconto3), true);
      }
      break;
    case O::toRemessaExcluirNegativacaoSerasaBaixar:
    case O::toRemessaExcluirNegativacaoBaixar:
      nome = "negativacao";
      obj->AddMember("tipoNegativacao", static_cast<int32_t>(oc == O::toRemessaExcluirNegativacaoBaixar ? 3 : 4), true);
      if (!t.OrgaoNegativador.empty()) obj->AddMember("orgaoNegativador", t.OrgaoNegativador, true);
      break;
    case O::toRemessaNegativacaoSemProtesto:
    case O::toRemessaPedidoNegativacao:
      if (t.DiasDeNegativacao() > 0) {
        nome = "negativacao";
        obj->AddMember("quantidadeDiasNegativacao", t.DiasDeNegativacao(), true);
        obj->AddMember("tipoNegativacao", static_cast<int32_t>(1), true);
        if (!t.OrgaoNegativador.empty()) obj->AddMember("orgaoNegativador", Inteiro64(t.OrgaoNegativador), true);
      }
      break;
    default: break;
  }
  if (nome != nullptr) json.AddMember(nome, std::move(obj));
}

}  // namespace

std::string TBoletoW_BancoBrasil_API::CorpoAlteracao() const {
  if (Titulos == nullptr) return {};
  TVozuJSONObject json;
  json.AddMember("numeroConvenio", Digitos64(Boleto->Cedente()->Convenio), true);
  const O oc = Titulos->OcorrenciaOriginal()->Tipo;
  for (const TAlteracaoBB& a : kAlteracoes) {
    if (a.Ocorrencia != oc) continue;
    json.AddMember(a.Indicador, "S", true);
    ObjetoAlteracao(json, *Titulos, oc);
    break;
  }
  return json.ToJSON();
}

namespace {

using TRet = TVidoZizaveRetornoWS;
using TLer = void (*)(TRet&, const TVozuJSONObject&, const char*);

// An answer member and how it lands in the answer record.
struct TMembroRet {
  const char* Membro;
  TLer Ler;
};

std::string Texto(const TVozuJSONObject& j, const char* m) { return j.GetAsString(m); }

// The bank writes DD.MM.YYYY; an empty or unreadable text gives no date.
vero::rtl::TDateTime DataBB(const TVozuJSONObject& j, const char* m) {
  std::string s = Texto(j, m);
  for (char& c : s)
    if (c == '.') c = '/';
  int d = 0, mes = 0, a = 0;
  char b1 = 0, b2 = 0;
  if (std::sscanf(s.c_str(), "%d%c%d%c%d", &d, &b1, &mes, &b2, &a) != 5 || b1 != '/' || b2 != '/') return 0;
  vero::rtl::TDateTime data = 0;
  return vero::rtl::TryEncodeDate(a, mes, d, data) ? data : 0;
}

vero::rtl::Currency Valor(const TVozuJSONObject& j, const char* m) { return j.GetAsCurrency(m); }

// Characters 11 to 20 of a 20-character number, without leading zeros.
std::string Correspondente(const std::string& ANumero) {
  return ANumero.size() == 20 ? vero::foundation::RemoveZerosEsquerda(ANumero.substr(10, 10)) : std::string();
}

std::string TextoNumero(double AValor) { return vero::foundation::FloatToString(AValor); }

const char* const kTextoEstado[] = {"",
                                    "NORMAL",
                                    "MOVIMENTO CARTORIO",
                                    "EM CARTORIO",
                                    "TITULO COM OCORRENCIA DE CARTORIO",
                                    "PROTESTADO ELETRONICO",
                                    "LIQUIDADO",
                                    "BAIXADO",
                                    "TITULO COM PENDENCIA DE CARTORIO",
                                    "TITULO PROTESTADO MANUAL",
                                    "TITULO BAIXADO/PAGO EM CARTORIO",
                                    "TITULO LIQUIDADO/PROTESTADO",
                                    "TITULO LIQUID/PGCRTO",
                                    "TITULO PROTESTADO AGUARDANDO BAIXA",
                                    "TITULO EM LIQUIDACAO",
                                    "TITULO AGENDADO",
                                    "TITULO CREDITADO",
                                    "PAGO EM CHEQUE - AGUARD.LIQUIDACAO",
                                    "PAGO PARCIALMENTE",
                                    "PAGO PARCIALMENTE CREDITADO",
                                    "",
                                    "TITULO AGENDADO COMPE"};

std::string TextoEstado(int32_t ACodigo) {
  if (ACodigo == 80) return "EM PROCESSAMENTO (ESTADO TRANSITÓRIO";
  if (ACodigo >= 1 && ACodigo <= 21) return kTextoEstado[ACodigo];
  return {};
}

struct TBaixaBB {
  int32_t Codigo;
  const char* Texto;
};
constexpr TBaixaBB kBaixas[] = {
    {1, "BAIXADO POR SOLICITACAO"},     {2, "ENTREGA FRANCO PAGAMENTO"},    {9, "COMANDADA BANCO"},
    {10, "COMANDADA CLIENTE - ARQUIVO"}, {11, "COMANDADA CLIENTE - ON-LINE"}, {12, "DECURSO PRAZO - CLIENTE"},
    {13, "DECURSO PRAZO - BANCO"},       {15, "PROTESTADO"},                  {31, "LIQUIDADO ANTERIORMENTE"},
    {32, "HABILITADO EM PROCESSO"},      {35, "TRANSFERIDO PARA PERDAS"},     {51, "REGISTRADO INDEVIDAMENTE"},
    {90, "BAIXA AUTOMATICA"},
};

#define ROW(membro, corpo) {membro, [](TRet& r, const TVozuJSONObject& j, const char* m) { (void)m; corpo; }}

const TMembroRet kPIX[] = {
    ROW("qrCode.url", r.DadosRet.TituloRet.url_Pix = Texto(j, m)),
    ROW("qrCode.txId", r.DadosRet.TituloRet.Tx_ID = Texto(j, m)),
    ROW("qrCode.emv", r.DadosRet.TituloRet.emv = Texto(j, m)),
};

const TMembroRet kDetalhe[] = {
    ROW("textoCodigoBarrasTituloCobranca",
        r.DadosRet.IDBoleto.CodBarras = Texto(j, m);
        r.DadosRet.TituloRet.CodBarras = r.DadosRet.IDBoleto.CodBarras),
    ROW("codigoLinhaDigitavel",
        r.DadosRet.IDBoleto.LinhaDig = Texto(j, m);
        r.DadosRet.TituloRet.LinhaDig = r.DadosRet.IDBoleto.LinhaDig),
    ROW("id",
        const std::string id = Texto(j, m);
        r.DadosRet.IDBoleto.NossoNum = id;
        const std::string& barras = r.DadosRet.IDBoleto.CodBarras;
        if (id.empty() && !barras.empty()) r.DadosRet.IDBoleto.NossoNum = "000" + barras.substr(std::min<size_t>(25, barras.size()), 17);
        r.DadosRet.TituloRet.NossoNumero = r.DadosRet.IDBoleto.NossoNum;
        r.DadosRet.TituloRet.NossoNumeroCorrespondente = Correspondente(id)),
    ROW("numeroCarteiraCobranca", r.DadosRet.TituloRet.Carteira = Texto(j, m)),
    ROW("numeroVariacaoCarteiraCobranca", r.DadosRet.TituloRet.VariacaoCarteira = j.GetAsInteger(m)),
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("numeroTituloCedenteCobranca", r.DadosRet.TituloRet.SeuNumero = Texto(j, m)),
    ROW("textoCampoUtilizacaoCedente", r.DadosRet.TituloRet.NumeroDocumento = Texto(j, m)),
    ROW("dataRegistroTituloCobranca",
        r.DadosRet.TituloRet.DataRegistro = DataBB(j, m);
        r.DadosRet.TituloRet.DataMovimento = r.DadosRet.TituloRet.DataRegistro),
    ROW("dataVencimentoTituloCobranca", r.DadosRet.TituloRet.Vencimento = DataBB(j, m)),
    ROW("valorOriginalTituloCobranca", r.DadosRet.TituloRet.ValorDocumento = Valor(j, m)),
    ROW("codigoEstadoTituloCobranca",
        r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = Texto(j, m);
        r.DadosRet.TituloRet.EstadoTituloCobranca = TextoEstado(j.GetAsInteger(m))),
    ROW("codigoCanalPagamento", r.DadosRet.TituloRet.CodigoCanalTituloCobranca = Texto(j, m)),
    ROW("dataEmissaoTituloCobranca", r.DadosRet.TituloRet.DataDocumento = DataBB(j, m)),
    ROW("dataCreditoLiquidacao", r.DadosRet.TituloRet.DataCredito = DataBB(j, m)),
    ROW("dataRecebimentoTitulo", r.DadosRet.TituloRet.DataBaixa = DataBB(j, m)),
    ROW("dataDescontoTitulo", r.DadosRet.TituloRet.DataDesconto = DataBB(j, m)),
    ROW("dataSegundoDescontoTitulo", r.DadosRet.TituloRet.DataDesconto2 = DataBB(j, m)),
    ROW("dataTerceiroDescontoTitulo", r.DadosRet.TituloRet.DataDesconto3 = DataBB(j, m)),
    ROW("dataMultaTitulo", r.DadosRet.TituloRet.DataMulta = DataBB(j, m)),
    ROW("dataProtestoTituloCobranca", r.DadosRet.TituloRet.DataProtesto = DataBB(j, m)),
    ROW("valorAtualTituloCobranca", r.DadosRet.TituloRet.ValorAtual = j.GetAsFloat(m)),
    ROW("valorPagoSacado", r.DadosRet.TituloRet.ValorPago = Valor(j, m)),
    ROW("valorCreditoCedente", r.DadosRet.TituloRet.ValorRecebido = Valor(j, m)),
    ROW("valorJuroMoraRecebido", r.DadosRet.TituloRet.ValorMoraJuros = Valor(j, m)),
    ROW("valorDescontoUtilizado", r.DadosRet.TituloRet.ValorDesconto = Valor(j, m)),
    ROW("valorOutroRecebido", r.DadosRet.TituloRet.ValorOutrosCreditos = Valor(j, m)),
    ROW("valorImpostoSobreOprFinanceirasRecebidoTitulo", r.DadosRet.TituloRet.ValorIOF = Valor(j, m)),
    ROW("valorAbatimentoTotal", r.DadosRet.TituloRet.ValorAbatimento = Valor(j, m)),
    ROW("valorAbatimentoTituloCobranca", r.DadosRet.TituloRet.ValorAbatimentoTitulo = Valor(j, m)),
    ROW("valorMultaRecebido",
        r.DadosRet.TituloRet.PercentualMulta = j.GetAsFloat(m);
        r.DadosRet.TituloRet.MultaValorFixo = true),
    ROW("codigoTipoBaixaTitulo",
        const int32_t codigo = j.GetAsInteger(m);
        for (const TBaixaBB& b : kBaixas) if (b.Codigo == codigo) r.DadosRet.TituloRet.EstadoTituloCobranca = b.Texto),
    ROW("codigoOcorrenciaCartorio", r.DadosRet.TituloRet.CodigoOcorrenciaCartorio = std::to_string(j.GetAsInteger(m))),
    ROW("nomeSacadoCobranca", r.DadosRet.TituloRet.Sacado.NomeSacado = Texto(j, m)),
    ROW("textoEnderecoSacadoCobranca", r.DadosRet.TituloRet.Sacado.Logradouro = Texto(j, m)),
    ROW("nomeBairroSacadoCobranca", r.DadosRet.TituloRet.Sacado.Bairro = Texto(j, m)),
    ROW("nomeMunicipioSacadoCobranca", r.DadosRet.TituloRet.Sacado.Cidade = Texto(j, m)),
};

const TMembroRet kBaixa[] = {
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("dataBaixa", r.DadosRet.TituloRet.DataBaixa = DataBB(j, m)),
    ROW("horarioBaixa", r.DadosRet.TituloRet.HoraBaixa = Texto(j, m)),
};

const TMembroRet kAltera[] = {
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("dataAtualizacao", r.DadosRet.Comprovante.Data = DataBB(j, m)),
    ROW("horarioAtualizacao", r.DadosRet.Comprovante.Hora = Texto(j, m)),
};

const TMembroRet kPIXConsulta[] = {
    ROW("id",
        r.DadosRet.IDBoleto.NossoNum = Texto(j, m);
        r.DadosRet.TituloRet.NossoNumero = r.DadosRet.IDBoleto.NossoNum),
    ROW("valorOriginalTituloCobranca", r.DadosRet.TituloRet.ValorDocumento = Valor(j, m)),
    ROW("dataRegistroTituloCobranca", r.DadosRet.TituloRet.DataRegistro = DataBB(j, m)),
};

// The items of a list answer (the root's paging members are read apart).
const TMembroRet kItemLista[] = {
    ROW("dataVencimento", r.DadosRet.TituloRet.Vencimento = DataBB(j, m)),
    ROW("valorOriginal", r.DadosRet.TituloRet.ValorDocumento = Valor(j, m)),
    ROW("carteiraConvenio", r.DadosRet.TituloRet.Carteira = vero::foundation::OnlyNumber(Texto(j, m))),
    ROW("variacaoCarteiraConvenio", r.DadosRet.TituloRet.VariacaoCarteira = j.GetAsInteger(m)),
    ROW("codigoEstadoTituloCobranca",
        r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = vero::foundation::OnlyNumber(Texto(j, m))),
    ROW("estadoTituloCobranca", r.DadosRet.TituloRet.EstadoTituloCobranca = Texto(j, m)),
    ROW("contrato", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("dataRegistro", r.DadosRet.TituloRet.DataRegistro = DataBB(j, m)),
    ROW("dataMovimento", r.DadosRet.TituloRet.DataMovimento = DataBB(j, m)),
    ROW("dataCredito", r.DadosRet.TituloRet.DataCredito = DataBB(j, m)),
    ROW("dataRecebimentoTitulo", r.DadosRet.TituloRet.DataBaixa = DataBB(j, m)),
    ROW("dataDescontoTitulo", r.DadosRet.TituloRet.DataDesconto = DataBB(j, m)),
    ROW("dataSegundoDescontoTitulo", r.DadosRet.TituloRet.DataDesconto2 = DataBB(j, m)),
    ROW("dataTerceiroDescontoTitulo", r.DadosRet.TituloRet.DataDesconto3 = DataBB(j, m)),
    ROW("dataMultaTitulo", r.DadosRet.TituloRet.DataMulta = DataBB(j, m)),
    ROW("dataProtestoTituloCobranca", r.DadosRet.TituloRet.DataProtesto = DataBB(j, m)),
    ROW("valorAtual", r.DadosRet.TituloRet.ValorAtual = j.GetAsFloat(m)),
    ROW("valorPago", r.DadosRet.TituloRet.ValorPago = Valor(j, m)),
};

#undef ROW

template <size_t N>
void LerMembros(TRet& r, const TVozuJSONObject& j, const TMembroRet (&ALinhas)[N]) {
  for (const TMembroRet& l : ALinhas) l.Ler(r, j, l.Membro);
}

void Rejeitar(TRet& r, const std::string& c, const std::string& v, const std::string& m, const std::string& o) {
  TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
  rej->Codigo = c;
  rej->Versao = v;
  rej->Mensagem = m;
  rej->Ocorrencia = o;
}

void RejeicoesSemCorpo(TRet& r, int32_t AStatus) {
  if (AStatus == 404)
    Rejeitar(r, "404", "", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.", "");
  else if (AStatus == 503)
    Rejeitar(r, "503", "ERRO INTERNO BB",
             "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais "
             "tarde.",
             "ERRO INTERNO nos servidores do Banco do Brasil.");
}

void LerInclusao(TRet& r, TVozuJSONObject& j, TVozuTitulo* ATitulo) {
  TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  id.CodBarras = Texto(j, "codigoBarraNumerico");
  t.CodBarras = id.CodBarras;
  id.LinhaDig = Texto(j, "linhaDigitavel");
  t.LinhaDig = id.LinhaDig;
  id.URL = Texto(j, "urlImagemBoleto");
  t.URL = id.URL;
  id.NossoNum = Texto(j, "numero");
  if (id.NossoNum.empty() && ATitulo != nullptr) id.NossoNum = ATitulo->GetNossoNumero();
  t.NossoNumero = id.NossoNum;
  t.NossoNumeroCorrespondente = Correspondente(id.NossoNum);
  t.Carteira = Texto(j, "numeroCarteira");
  t.VariacaoCarteira = j.GetAsInteger("numeroVariacaoCarteira");
  t.CodigoCliente = TextoNumero(j.GetAsFloat("codigoCliente"));
  t.Contrato = Texto(j, "numeroContratoCobranca");
  TVozuJSONObject* qr = j.GetAsJSONObject("qrCode");
  if (qr != nullptr) {
    t.url_Pix = qr->GetAsString("url");
    t.Tx_ID = qr->GetAsString("txId");
    t.emv = qr->GetAsString("emv");
  }
}

}  // namespace

bool TRetornoEnvio_BancoBrasil_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TRet& r = *ARetornoWS;
  try {
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
    r.Header.Operacao = operacao;
    if (Titulo != nullptr) r.DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
    if (RetWS().empty()) {
      RejeicoesSemCorpo(r, HTTPResultCode);
      return true;
    }
    std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(RetWS());
    r.JSON = json->ToJSON();
    if (HTTPResultCode >= 400) {
      TVozuJSONArray* erros = json->GetAsJSONArray("erros");
      if (erros != nullptr && erros->Count() > 0) {
        for (int i = 0; i < erros->Count(); ++i) {
          TVozuJSONObject* e = erros->ItemAsJSONObject(i);
          const std::string codigo = e->GetAsString("codigo"), mensagem = e->GetAsString("mensagem"),
                            ocorrencia = e->GetAsString("ocorrencia");
          if (!codigo.empty() || !mensagem.empty() || !ocorrencia.empty())
            Rejeitar(r, codigo, e->GetAsString("versao"), mensagem, ocorrencia);
          else
            Rejeitar(r, e->GetAsString("codigoMensagem"), e->GetAsString("versaoMensagem"),
                     e->GetAsString("textoMensagem"), "");
        }
      } else if (!json->GetAsString("error").empty()) {
        Rejeitar(r, json->GetAsString("statusCode"), json->GetAsString("error"), json->GetAsString("message"), "");
      }
      if (json->IsJSONArray("errors")) {
        TVozuJSONArray* lista = json->GetAsJSONArray("errors");
        std::string mensagens;
        for (int i = 0; i < lista->Count(); ++i) {
          TVozuJSONObject* e = lista->ItemAsJSONObject(i);
          Rejeitar(r, e->GetAsString("code"), "", e->GetAsString("message"), "");
          mensagens += (i ? ", " : "") + e->GetAsString("message");
        }
        r.MsgRetorno = mensagens;
      }
    }
    if (r.ListaRejeicao.Count() > 0) return true;
    switch (operacao) {
      case TOperacao::tpInclui: LerInclusao(r, *json, Titulo); break;
      case TOperacao::tpConsultaDetalhe: LerMembros(r, *json, kDetalhe); break;
      case TOperacao::tpBaixa: LerMembros(r, *json, kBaixa); break;
      case TOperacao::tpAltera: LerMembros(r, *json, kAltera); break;
      case TOperacao::tpPIXCriar:
      case TOperacao::tpPIXCancelar: LerMembros(r, *json, kPIX); break;
      case TOperacao::tpPIXConsultar:
        LerMembros(r, *json, kPIXConsulta);
        LerMembros(r, *json, kPIX);
        break;
      default: break;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRetornoEnvio_BancoBrasil_API::LerListaRetorno() {
  try {
    TRet* primeiro = Boleto->CriarRetornoWebNaLista();
    primeiro->HTTPResultCode = HTTPResultCode;
    primeiro->DadosEnvio = DadosEnvio;
    if (Titulo != nullptr) primeiro->DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
    if (RetWS().empty()) {
      RejeicoesSemCorpo(*primeiro, HTTPResultCode);
      return true;
    }
    std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(RetWS());
    primeiro->JSON = json->ToJSON();
    if (TVozuJSONArray* erros = json->GetAsJSONArray("erros")) {
      for (int i = 0; i < erros->Count(); ++i) {
        TVozuJSONObject* e = erros->ItemAsJSONObject(i);
        Rejeitar(*primeiro, e->GetAsString("codigoMensagem"), e->GetAsString("versaoMensagem"),
                 e->GetAsString("textoMensagem"), e->GetAsString("codigoRetorno"));
      }
    }
    if (!json->GetAsString("error").empty())
      Rejeitar(*primeiro, json->GetAsString("statusCode"), json->GetAsString("error"), json->GetAsString("message"), "");
    if (primeiro->ListaRejeicao.Count() > 0) return true;

    TVozuJSONArray* boletos = json->GetAsJSONArray("boletos");
    if (boletos == nullptr) return true;
    const bool continua = json->GetAsString("indicadorContinuidade") == "S";
    const int32_t proximo = json->GetAsInteger("proximoIndice");
    for (int i = 0; i < boletos->Count(); ++i) {
      TRet& r = i == 0 ? *primeiro : *Boleto->CriarRetornoWebNaLista();
      const TVozuJSONObject& item = *boletos->ItemAsJSONObject(i);
      r.IndicadorContinuidade = continua;
      r.ProximoIndice = proximo;
      TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
      TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
      id.CodBarras.clear();
      id.LinhaDig.clear();
      id.URL.clear();
      t.CodBarras = id.CodBarras;
      t.LinhaDig = id.LinhaDig;
      t.URL = id.URL;
      id.NossoNum = item.GetAsString("numeroBoletoBB");
      if (id.NossoNum.empty() && Titulo != nullptr) id.NossoNum = Titulo->GetNossoNumero();
      t.NossoNumero = id.NossoNum;
      t.NossoNumeroCorrespondente = Correspondente(id.NossoNum);
      LerMembros(r, item, kItemLista);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<TBoletoWSClass> CriarBancoBrasilAPI(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_BancoBrasil_API>(ABoletoWS);
}

std::unique_ptr<TRetornoEnvioClass> CriarLeitorBancoBrasilAPI(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_BancoBrasil_API>(ABoleto);
}

}  // namespace vero::boleto::ws
