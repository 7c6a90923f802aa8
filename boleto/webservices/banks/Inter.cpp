#include "boleto/webservices/banks/Inter.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using TJSON = std::unique_ptr<TVozuJSONObject>;

namespace {

constexpr const char* kSecao = "Inter";

// API hosts; the token hosts are the same unless the resource gives others.
std::string HostProducao() { return LerServicoWS(kSecao, "Producao"); }
std::string HostSandBox() { return LerServicoWS(kSecao, "SandBox"); }
std::string HostTokenProducao() { return LerServicoWS(kSecao, "TokenProducao", HostProducao()); }
std::string HostTokenSandBox() { return LerServicoWS(kSecao, "TokenSandBox", HostSandBox()); }
// A blank host leaves the environment without address.
std::string Base(const std::string& host, const char* caminho) { return host.empty() ? host : host + caminho; }

std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
int Dias(vero::rtl::TDateTime a, vero::rtl::TDateTime b) { return static_cast<int>(std::trunc(a - b)); }

// An amount in plain decimal notation, as many decimals as it needs.
std::string Decimal(vero::rtl::Currency v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v.ToDouble());
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A page number in its shortest decimal form.
std::string Curto(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

bool Situacao(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

struct TCodigoMora {
  TVozuCodigoJuros Codigo;
  const char* Texto;
};
constexpr TCodigoMora kCodigosMora[] = {
    {TVozuCodigoJuros::cjValorDia, "1"}, {TVozuCodigoJuros::cjTaxaMensal, "2"}, {TVozuCodigoJuros::cjIsento, "3"}};

// Payer members of an answer and the fields they fill.
struct TMembroSacado {
  const char* Membro;
  std::string TVidoZizaveSacadoRet::*Campo;
};
constexpr TMembroSacado kPagadorV2[] = {
    {"nome", &TVidoZizaveSacadoRet::NomeSacado}, {"cidade", &TVidoZizaveSacadoRet::Cidade},
    {"uf", &TVidoZizaveSacadoRet::UF},           {"bairro", &TVidoZizaveSacadoRet::Bairro},
    {"cep", &TVidoZizaveSacadoRet::CEP},         {"numero", &TVidoZizaveSacadoRet::Numero},
    {"logradouro", &TVidoZizaveSacadoRet::Logradouro}, {"cpfCnpj", &TVidoZizaveSacadoRet::CNPJCPF},
};
constexpr TMembroSacado kPagadorV3[] = {
    {"nome", &TVidoZizaveSacadoRet::NomeSacado}, {"cidade", &TVidoZizaveSacadoRet::Cidade},
    {"uf", &TVidoZizaveSacadoRet::UF},           {"bairro", &TVidoZizaveSacadoRet::Bairro},
    {"cep", &TVidoZizaveSacadoRet::CEP},         {"numero", &TVidoZizaveSacadoRet::Numero},
    {"endereco", &TVidoZizaveSacadoRet::Logradouro}, {"cpfCnpj", &TVidoZizaveSacadoRet::CNPJCPF},
};
constexpr TMembroSacado kPagadorListaV3[] = {
    {"nome", &TVidoZizaveSacadoRet::NomeSacado}, {"cpfCnpj", &TVidoZizaveSacadoRet::CNPJCPF}};

template <size_t N>
void LerSacado(TVozuJSONObject* pagador, const TMembroSacado (&tabela)[N], TVidoZizaveSacadoRet& s) {
  if (pagador == nullptr) return;
  for (const TMembroSacado& m : tabela) s.*m.Campo = pagador->GetAsString(m.Membro);
}

void LerIDBoleto(TVozuJSONObject& j, TVidoZizaveRetornoWS& r) {
  TVidoZizaveDadosRet& d = r.DadosRet;
  d.IDBoleto.CodBarras = j.GetAsString("codigoBarras");
  d.IDBoleto.LinhaDig = j.GetAsString("linhaDigitavel");
  d.IDBoleto.NossoNum = j.GetAsString("nossoNumero");
  d.TituloRet.CodBarras = d.IDBoleto.CodBarras;
  d.TituloRet.LinhaDig = d.IDBoleto.LinhaDig;
  d.TituloRet.NossoNumero = d.IDBoleto.NossoNum;
}

// The version-2 charge objects; ATaxaMoeda: a monthly rate read as money
// (the lists) rather than as a whole number (the detail).
void LerEncargosV2(TVozuJSONObject& j, TVidoZizaveTituloRet& t, bool ATaxaMoeda) {
  if (TVozuJSONObject* mora = j.IsJSONObject("mora") ? j.GetAsJSONObject("mora") : nullptr) {
    const std::string c = mora->GetAsString("codigo");
    if (c == "TAXAMENSAL") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
      t.ValorMoraJuros = ATaxaMoeda ? mora->GetAsCurrency("taxa") : vero::rtl::Currency::FromInt(mora->GetAsInteger("taxa"));
      t.DataMoraJuros = DataInter(mora->GetAsString("data"));
    } else if (c == "VALORDIA") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
      t.ValorMoraJuros = mora->GetAsCurrency("valor");
      t.DataMoraJuros = DataInter(mora->GetAsString("data"));
    } else {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
      t.ValorMoraJuros = vero::rtl::Currency();
    }
  }
  if (TVozuJSONObject* multa = j.IsJSONObject("multa") ? j.GetAsJSONObject("multa") : nullptr) {
    const std::string c = multa->GetAsString("codigo");
    if (c == "PERCENTUAL") {
      t.PercentualMulta = multa->GetAsFloat("taxa");
      t.MultaValorFixo = false;
      t.DataMulta = DataInter(multa->GetAsString("data"));
    } else if (c == "VALORFIXO") {
      t.PercentualMulta = multa->GetAsFloat("valor");
      t.MultaValorFixo = true;
      t.ValorMulta = multa->GetAsCurrency("valor");
      t.DataMulta = DataInter(multa->GetAsString("data"));
    } else {
      t.PercentualMulta = 0;
      t.ValorMulta = vero::rtl::Currency();
      t.MultaValorFixo = false;
    }
  }
  if (TVozuJSONObject* desc = j.IsJSONObject("desconto1") ? j.GetAsJSONObject("desconto1") : nullptr) {
    const std::string c = desc->GetAsString("codigo");
    if (c == "VALORFIXODATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("valor");
      t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
      t.DataDesconto = DataInter(desc->GetAsString("data"));
    } else if (c == "PERCENTUALDATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("taxa");
      t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
      t.DataDesconto = DataInter(desc->GetAsString("data"));
    } else {
      t.ValorDesconto = vero::rtl::Currency();
      t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
    }
  }
}

void LerEncargosV3(TVozuJSONObject& j, TVidoZizaveTituloRet& t) {
  if (TVozuJSONObject* mora = j.IsJSONObject("mora") ? j.GetAsJSONObject("mora") : nullptr) {
    const std::string c = mora->GetAsString("codigo");
    if (c == "TAXAMENSAL") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
      t.ValorMoraJuros = mora->GetAsCurrency("taxa");
    } else if (c == "VALORDIA") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
      t.ValorMoraJuros = mora->GetAsCurrency("valor");
    } else {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
      t.ValorMoraJuros = vero::rtl::Currency();
    }
  }
  if (TVozuJSONObject* multa = j.IsJSONObject("multa") ? j.GetAsJSONObject("multa") : nullptr) {
    const std::string c = multa->GetAsString("codigo");
    if (c == "PERCENTUAL") {
      t.PercentualMulta = multa->GetAsFloat("valor");
      t.MultaValorFixo = false;
    } else if (c == "VALORFIXO") {
      t.PercentualMulta = multa->GetAsFloat("valor");
      t.MultaValorFixo = true;
      t.ValorMulta = multa->GetAsCurrency("valor");
    } else {
      t.PercentualMulta = 0;
      t.ValorMulta = vero::rtl::Currency();
      t.MultaValorFixo = false;
    }
  }
  if (TVozuJSONObject* desc = j.IsJSONObject("descontos") ? j.GetAsJSONObject("descontos") : nullptr) {
    const std::string c = desc->GetAsString("codigo");
    if (c == "VALORFIXODATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("taxa");
      t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
    } else if (c == "PERCENTUALDATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("taxa");
      t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
    } else {
      t.ValorDesconto = vero::rtl::Currency();
      t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
    }
  }
}

TVozuJSONObject* Objeto(TVozuJSONObject& j, const char* nome) {
  return j.IsJSONObject(nome) ? j.GetAsJSONObject(nome) : nullptr;
}

void RejeicaoCodigo(TVozuJSONObject& j, TVidoZizaveRetornoWS& r) {
  TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
  rej->Codigo = j.GetAsString("codigo");
  rej->Versao = j.GetAsString("parametro");
  rej->Mensagem = j.GetAsString("mensagem");
}

}  // namespace

vero::rtl::TDateTime DataInter(const std::string& ATexto) {
  if (ATexto.size() < 10) return 0;
  const int ano = vero::rtl::StrToIntDef(ATexto.substr(0, 4), -1);
  const int mes = vero::rtl::StrToIntDef(ATexto.substr(5, 2), -1);
  const int dia = vero::rtl::StrToIntDef(ATexto.substr(8, 2), -1);
  vero::rtl::TDateTime d = 0;
  return vero::rtl::TryEncodeDate(ano, mes, dia, d) ? d : 0;
}

TBoletoW_Inter_API::TBoletoW_Inter_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept.clear();
  if (OAuth() != nullptr) {
    switch (OAuth()->Ambiente) {
      case TTipoAmbienteWS::tawsProducao:
        OAuth()->WebServiceURL().URLProducao = Base(HostTokenProducao(), "/oauth/v2/token");
        break;
      case TTipoAmbienteWS::tawsHomologacao:
        OAuth()->WebServiceURL().URLHomologacao = Base(HostTokenSandBox(), "/oauth/v2/token");
        break;
      default: break;
    }
    OAuth()->ParamsNoCorpo = OAuth()->Ambiente != TTipoAmbienteWS::tawsProducao;
  }
}

bool TBoletoW_Inter_API::V3() const { return Boleto != nullptr && Boleto->Cedente()->CedenteWS()->IndicadorPix; }

void TBoletoW_Inter_API::Authorization() {
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_Inter_API::DefinirContentType() { ContentType = "application/json"; }

void TBoletoW_Inter_API::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_Inter_API::DefinirParamOAuth() {
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "client_id=" + c->ClientID + "&client_secret=" + c->ClientSecret + "&scope=" + c->Scope +
                "&grant_type=client_credentials";
}

void TBoletoW_Inter_API::GerarHeader() {
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave.clear();
}

void TBoletoW_Inter_API::DefinirURL() {
  const bool v3 = V3();
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  const char* versao = v3 ? "/cobranca/v3" : "/cobranca/v2";
  switch (Boleto->Configuracoes()->WebService()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = Base(HostProducao(), versao); break;
    case TTipoAmbienteWS::tawsHomologacao:
      url.URLHomologacao = Base(v3 ? HostSandBox() : HostProducao(), versao);
      break;
    default: break;
  }
  const std::string c = Titulos != nullptr ? Titulos->NossoNumeroCorrespondente : std::string();
  const std::string n = Titulos != nullptr ? vero::foundation::PadLeft(Titulos->GetNossoNumero(), 11, '0') : std::string();
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  if (v3 && c.empty() && (op == TOperacao::tpBaixa || op == TOperacao::tpConsultaDetalhe))
    throw vero::rtl::Exception(
        "Boleto PIX necessario informar codigoSolicitacao, Exemplo:\r\nNossoNumeroCorrespondente := "
        "\"335c437c-07f3-7de5-0961-aad3617c\"");
  const std::string recurso = v3 ? "/cobrancas" : "/boletos";
  const std::string id = v3 ? c : n;
  switch (op) {
    case TOperacao::tpInclui: url.SetPathURI(recurso); break;
    case TOperacao::tpAltera: url.SetPathURI("/comandoInstrucao"); break;
    case TOperacao::tpBaixa: url.SetPathURI(recurso + "/" + id + "/cancelar"); break;
    case TOperacao::tpConsulta: url.SetPathURI(recurso + "?" + Consulta()); break;
    case TOperacao::tpConsultaDetalhe: url.SetPathURI(recurso + "/" + id); break;
    default: break;
  }
}

std::string TBoletoW_Inter_API::Consulta() const {
  const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (f == nullptr) return {};
  const bool v3 = V3();
  std::vector<std::string> itens;
  itens.push_back(std::string(v3 ? "paginacao.itensPorPagina" : "itensPorPagina") + "=1000");
  if (f->IndiceContinuidade > 0)
    itens.push_back(std::string(v3 ? "paginacao.paginaAtual" : "paginaAtual") + "=" +
                    Curto(f->IndiceContinuidade));
  auto grupo = [&](const std::string& filtrar, const std::string& situacao, const TVozuDataPeriodo& p,
                   const std::string& ordenar) {
    itens.push_back("filtrarDataPor=" + filtrar);
    itens.push_back("situacao=" + situacao);
    itens.push_back("dataInicial=" + Data(p.DataInicio));
    itens.push_back("dataFinal=" + Data(p.DataFinal));
    itens.push_back("ordenarPor=" + ordenar);
  };
  switch (f->IndicadorSituacao) {
    case 1:  // open
      if (f->DataVencimento()->DataInicio > 0)
        grupo("VENCIMENTO",
              f->BoletoVencido == 2 ? (v3 ? "ATRASADO" : "VENCIDO") : (v3 ? "A_RECEBER" : "EMABERTO,VENCIDO"),
              *f->DataVencimento(), v3 ? "DATA_VENCIMENTO" : "DATAVENCIMENTO");
      if (f->DataRegistro()->DataInicio > 0)
        grupo("EMISSAO", v3 ? "A_RECEBER" : "EMABERTO,VENCIDO", *f->DataRegistro(), v3 ? "DATA_VENCIMENTO" : "DATASITUACAO");
      break;
    case 2:  // written off
      grupo(v3 ? "PAGAMENTO" : "SITUACAO", v3 ? "RECEBIDO" : "PAGO,CANCELADO", *f->DataMovimento(),
            v3 ? "DATA_VENCIMENTO" : "DATASITUACAO");
      break;
    case 3:  // cancelled
      grupo("EMISSAO", "CANCELADO", *f->DataMovimento(), v3 ? "DATA_VENCIMENTO" : "DATASITUACAO");
      break;
    default: break;
  }
  std::string q;
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
  return q;
}

void TBoletoW_Inter_API::GerarDados() {
  if (Boleto == nullptr) return;
  DefinirURL();
  switch (Boleto->Configuracoes()->WebService()->Operacao) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarInclusao();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      GerarAlteracao();
      break;
    case TOperacao::tpBaixa:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarBaixa();
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " +
                                   OperacaoToStr(Boleto->Configuracoes()->WebService()->Operacao) +
                                   " nao Implementado para este Banco");
  }
}

void TBoletoW_Inter_API::GerarInclusao() {
  if (Titulos == nullptr) return;
  TVozuTitulo& t = *Titulos;
  const bool v3 = V3();
  TVozuJSONObject j;
  j.AddMember("seuNumero", t.SeuNumero, true);
  j.AddMember("valorNominal", t.ValorDocumento().ToDouble(), true);
  j.AddMember("dataVencimento", Data(t.Vencimento()), true);
  j.AddMember("numDiasAgenda", static_cast<int32_t>(std::fabs(Dias(t.Vencimento(), t.DataLimitePagto))), true);

  if (t.DataDesconto > 0) {
    auto d = std::make_unique<TVozuJSONObject>();
    const int dias = Dias(t.Vencimento(), t.DataDesconto);
    if (t.TipoDesconto == TVozuTipoDesconto::tdValorFixoAteData) {
      d->AddMember("codigo", "VALORFIXODATAINFORMADA", true);
      d->AddMember("valor", t.ValorDesconto.ToDouble(), true);
      d->AddMember("quantidadeDias", static_cast<int32_t>(dias), true);
    } else if (t.TipoDesconto == TVozuTipoDesconto::tdPercentualAteData) {
      d->AddMember("codigo", "PERCENTUALDATAINFORMADA", true);
      d->AddMember("taxa", t.ValorDesconto.ToDouble(), true);
      d->AddMember("quantidadeDias", static_cast<int32_t>(dias), true);
    }
    j.AddMember("desconto", std::move(d));
  }

  if (t.ValorMoraJuros > 0) {
    if (t.CodigoMora().empty())
      for (const TCodigoMora& c : kCodigosMora)
        if (c.Codigo == t.CodigoMoraJuros) t.SetCodigoMora(c.Texto);
    const int k = vero::rtl::StrToIntDef(t.CodigoMora(), 3);
    auto m = std::make_unique<TVozuJSONObject>();
    if (k == 1) {
      if (v3) {
        m->AddMember("codigo", "VALORDIA", true).AddMember("valor", t.ValorMoraJuros, true);
      } else {
        m->AddMember("codigoMora", "VALORDIA", true).AddMember("data", Data(t.DataMoraJuros), true);
        m->AddMember("valor", t.ValorMoraJuros, true).AddMember("taxa", 0.0, true);
      }
    } else if (k == 2) {
      if (v3) {
        m->AddMember("codigo", "TAXAMENSAL", true).AddMember("taxa", t.ValorMoraJuros, true);
      } else {
        m->AddMember("codigoMora", "TAXAMENSAL", true).AddMember("data", Data(t.DataMoraJuros), true);
        m->AddMember("taxa", t.ValorMoraJuros, true).AddMember("valor", 0.0, true);
      }
    } else if (k == 3 && !v3) {
      m->AddMember("codigoMora", "ISENTO", true).AddMember("taxa", 0.0, true).AddMember("valor", 0.0, true);
    }
    j.AddMember("mora", std::move(m));
  }

  if (t.DataMulta > 0) {
    const int kind = t.PercentualMulta > 0 ? (t.MultaValorFixo ? 1 : 2) : 3;
    auto m = std::make_unique<TVozuJSONObject>();
    if (kind == 1) {
      if (v3) {
        m->AddMember("codigo", "VALORFIXO", true).AddMember("valor", t.PercentualMulta, true);
      } else {
        m->AddMember("codigoMulta", "VALORFIXO", true).AddMember("data", Data(t.DataMulta), true);
        m->AddMember("valor", t.PercentualMulta, true).AddMember("taxa", 0.0, true);
      }
    } else if (kind == 2) {
      if (v3) {
        m->AddMember("codigo", "PERCENTUAL", true).AddMember("taxa", t.PercentualMulta, true);
      } else {
        m->AddMember("codigoMulta", "PERCENTUAL", true).AddMember("data", Data(t.DataMulta), true);
        m->AddMember("taxa", t.PercentualMulta, true).AddMember("valor", 0.0, true);
      }
    } else if (!v3) {
      m->AddMember("codigoMulta", "NAOTEMMULTA", true).AddMember("valor", 0.0, true).AddMember("taxa", 0.0, true);
    }
    j.AddMember("multa", std::move(m));
  }

  TVozuSacado& s = *t.Sacado();
  auto p = std::make_unique<TVozuJSONObject>();
  const std::string doc = vero::foundation::OnlyCPFCNPJAlphaNum(s.CNPJCPF);
  p->AddMember("cpfCnpj", doc, true);
  p->AddMember("tipoPessoa", doc.size() == 11 ? "FISICA" : "JURIDICA", true);
  p->AddMember("nome", s.NomeSacado, true);
  p->AddMember("endereco", s.Logradouro, true);
  p->AddMember("numero", s.Numero, true);
  p->AddMember("complemento", s.Complemento, true);
  p->AddMember("bairro", s.Bairro, true);
  p->AddMember("cep", vero::foundation::OnlyNumber(s.CEP), true);
  p->AddMember("cidade", s.Cidade, true);
  p->AddMember("uf", s.UF, true);
  std::string fone = vero::foundation::OnlyNumber(s.Fone);
  if (fone.empty()) fone = "0";
  if (fone.size() >= 10) {
    p->AddMember("ddd", fone.substr(0, 2), true);
    p->AddMember("telefone", fone.substr(2), true);
  } else {
    p->AddMember("telefone", fone, true);
  }
  p->AddMember("email", s.Email, true);
  j.AddMember("pagador", std::move(p));

  const TVozuSacadoAvalista& a = *s.SacadoAvalista();
  if (!a.CNPJCPF.empty()) {
    auto b = std::make_unique<TVozuJSONObject>();
    const std::string docA = vero::foundation::OnlyCPFCNPJAlphaNum(a.CNPJCPF);
    b->AddMember("nome", a.NomeAvalista, true);
    b->AddMember("cpfCnpj", docA, true);
    b->AddMember("tipoPessoa", docA.size() == 11 ? "FISICA" : "JURIDICA", true);
    b->AddMember("cep", a.CEP, true);
    b->AddMember("endereco", a.Logradouro, true);
    b->AddMember("bairro", a.Bairro, true);
    b->AddMember("cidade", a.Cidade, true);
    b->AddMember("uf", a.UF, true);
    j.AddMember("beneficiarioFinal", std::move(b));
  }
  DadosMsg = j.ToJSON();
}

void TBoletoW_Inter_API::GerarAlteracao() {
  if (Titulos == nullptr) return;
  TVozuTitulo& t = *Titulos;
  TVozuJSONObject j;
  if (V3()) {
    const TVozuTipoOcorrencia oc = t.OcorrenciaOriginal()->Tipo;
    if (oc == TVozuTipoOcorrencia::toRemessaAlterarVencimento && t.Vencimento() > 0)
      j.AddMember("dataVencimento", Data(t.Vencimento()), true);
    else if (oc == TVozuTipoOcorrencia::toRemessaAlteracaoValorNominal && t.ValorDocumento().ToDouble() > 0)
      j.AddMember("valorNominal", Decimal(t.ValorDocumento()), true);
  }
  DadosMsg = j.ToJSON();
}

void TBoletoW_Inter_API::GerarBaixa() {
  TVozuJSONObject j;
  j.AddMember("motivoCancelamento", V3() && Titulos != nullptr ? "Solicitado Pela Empresa" : "PAGODIRETOAOCLIENTE", true);
  DadosMsg = j.ToJSON();
}

bool TBoletoW_Inter_API::Enviar() {
  bool resultado = TBoletoWSREST::Enviar();
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  if (V3() && ws->Operacao == TOperacao::tpInclui && Titulos != nullptr) {
    try {
      // An answer that is no JSON object carries no code: no second step.
      std::string codigo;
      try {
        if (vero::foundation::TextoPareceJSONObjeto(RetWS))
          codigo = TVozuJSONObject::Parse(RetWS)->GetAsString("codigoSolicitacao");
      } catch (const std::exception&) {
        codigo.clear();
      }
      if (!codigo.empty()) {
        Titulos->NossoNumeroCorrespondente = codigo;
        ws->Operacao = TOperacao::tpConsultaDetalhe;
        DadosMsg.clear();
        GerarDados();
        resultado = TBoletoWSREST::Enviar();
      }
    } catch (...) {
      ws->Operacao = TOperacao::tpInclui;
      throw;
    }
    ws->Operacao = TOperacao::tpInclui;
  }
  return resultado;
}

bool TRetornoEnvio_Inter_API::V3() const { return Boleto->Cedente()->CedenteWS()->IndicadorPix; }

bool TRetornoEnvio_Inter_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  try {
    TVidoZizaveRetornoWS& r = *ARetornoWS;
    const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    r.Header.Operacao = op;
    if (RetWS().empty()) return true;
    TJSON j = TVozuJSONObject::Parse(RetWS());
    r.JSON = j->ToJSON();
    if (HTTPResultCode >= 400) {
      if (!j->GetAsString("codigo").empty()) RejeicaoCodigo(*j, r);
      if (j->IsJSONArray("violacoes")) {
        TVozuJSONArray* v = j->GetAsJSONArray("violacoes");
        for (int i = 0; i < v->Count(); ++i) {
          TVozuJSONObject* item = v->ItemAsJSONObject(i);
          TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
          rej->Codigo = item->GetAsString("codigo");
          rej->Versao = item->GetAsString("parametro");
          rej->Mensagem = item->GetAsString("razao") + " de " + item->GetAsString("propriedade") + " Valor :" +
                          item->GetAsString("valor");
        }
      } else if (!j->GetAsString("title").empty() || !j->GetAsString("detail").empty()) {
        TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
        rej->Codigo = j->GetAsString("title");
        rej->Mensagem = j->GetAsString("detail") + " Data e Hora: " + j->GetAsString("timestamp");
      }
    }
    if (r.ListaRejeicao.Count() > 0) return true;

    TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
    if (!V3()) {
      if (op != TOperacao::tpInclui && op != TOperacao::tpConsultaDetalhe) return true;
      LerIDBoleto(*j, r);
      if (op == TOperacao::tpInclui) {
        t.SeuNumero = j->GetAsString("seuNumero");
        return true;
      }
      r.IndicadorContinuidade = false;
      t.Vencimento = DataInter(j->GetAsString("dataVencimento"));
      t.ValorDocumento = j->GetAsCurrency("valorNominal");
      t.ValorAtual = j->GetAsFloat("valorNominal");
      t.ValorPago = j->HasValue("valorTotalRecebimento") ? j->GetAsCurrency("valorTotalRecebimento")
                                                         : j->GetAsCurrency("valorTotalRecebido");
      t.ValorRecebido = t.ValorPago;
      t.SeuNumero = j->GetAsString("seuNumero");
      t.DataRegistro = DataInter(j->GetAsString("dataEmissao"));
      t.EstadoTituloCobranca = j->GetAsString("situacao");
      t.DataMovimento = DataInter(j->GetAsString("dataHoraSituacao"));
      t.DataCredito = t.DataMovimento;
      if (Situacao(vero::rtl::UpperCase(t.EstadoTituloCobranca), {"RECEBIDO", "PAGO", "CANCELADO"}))
        t.DataBaixa = t.DataMovimento;
      LerEncargosV2(*j, t, false);
      LerSacado(Objeto(*j, "pagador"), kPagadorV2, t.Sacado);
      return true;
    }

    const std::string codigo = j->GetAsString("codigoSolicitacao");
    if (op == TOperacao::tpInclui && !codigo.empty()) {
      if (Titulo != nullptr) Titulo->NossoNumeroCorrespondente = codigo;
      r.DadosRet.IDBoleto.Identificador = codigo;
      return true;
    }
    if (op != TOperacao::tpInclui && op != TOperacao::tpConsultaDetalhe) return true;
    TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
    if (TVozuJSONObject* b = Objeto(*j, "boleto")) {
      id.CodBarras = b->GetAsString("codigoBarras");
      id.LinhaDig = b->GetAsString("linhaDigitavel");
      id.NossoNum = b->GetAsString("nossoNumero");
    }
    r.IndicadorContinuidade = false;
    if (!id.Identificador.empty()) t.NossoNumeroCorrespondente = id.Identificador;
    if (TVozuJSONObject* pix = Objeto(*j, "pix")) {
      t.Tx_ID = pix->GetAsString("txid");
      t.emv = pix->GetAsString("pixCopiaECola");
    }
    t.NossoNumero = id.NossoNum;
    TVozuJSONObject* c = Objeto(*j, "cobranca");
    if (c != nullptr) {
      t.NossoNumeroCorrespondente = c->GetAsString("codigoSolicitacao");
      t.SeuNumero = c->GetAsString("seuNumero");
      t.Vencimento = DataInter(c->GetAsString("dataVencimento"));
      t.DataDocumento = DataInter(c->GetAsString("dataEmissao"));
      t.ValorDocumento = c->GetAsCurrency("valorNominal");
      t.ValorAtual = c->GetAsFloat("valorNominal");
      t.ValorPago = c->GetAsCurrency("valorTotalRecebido");
      t.ValorRecebido = t.ValorPago;
    }
    LerEncargosV3(*j, t);
    t.CodBarras = id.CodBarras;
    t.LinhaDig = id.LinhaDig;
    if (c != nullptr) {
      t.DataRegistro = DataInter(c->GetAsString("dataEmissao"));
      t.DataMovimento = DataInter(c->GetAsString("dataSituacao"));
      t.DataCredito = t.DataMovimento;
      LerSacado(Objeto(*c, "pagador"), kPagadorV3, t.Sacado);
      t.EstadoTituloCobranca = c->GetAsString("situacao");
      if (Situacao(t.EstadoTituloCobranca, {"CANCELADO", "EXPIRADO", "PAGO", "MARCADO_RECEBIDO", "RECEBIDO"}))
        t.DataBaixa = DataInter(c->GetAsString("dataSituacao"));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRetornoEnvio_Inter_API::LerListaRetorno() {
  try {
    if (RetWS().empty()) return true;
    TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
    r0->HTTPResultCode = HTTPResultCode;
    r0->DadosEnvio = DadosEnvio;
    TJSON j = TVozuJSONObject::Parse(RetWS());
    r0->JSON = j->ToJSON();
    if ((HTTPResultCode == 400 || HTTPResultCode == 404) && !j->GetAsString("codigo").empty()) RejeicaoCodigo(*j, *r0);
    if (r0->ListaRejeicao.Count() > 0) return true;

    const bool v3 = V3();
    const double indice = Boleto->Configuracoes()->WebService()->FiltroConsulta()->IndiceContinuidade;
    if (j->GetAsBoolean(v3 ? "ultimaPagina" : "last")) {
      r0->IndicadorContinuidade = false;
      r0->ProximoIndice = 0;
    } else {
      r0->IndicadorContinuidade = true;
      r0->ProximoIndice = static_cast<int32_t>(std::trunc(indice)) + 1;
    }
    TVozuJSONArray* itens = j->GetAsJSONArray(v3 ? "cobrancas" : "content");
    for (int i = 0; i < itens->Count(); ++i) {
      TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
      TVozuJSONObject& item = *itens->ItemAsJSONObject(i);
      TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
      if (!v3) {
        LerIDBoleto(item, r);
        t.Vencimento = DataInter(item.GetAsString("dataVencimento"));
        t.ValorDocumento = item.GetAsCurrency("valorNominal");
        t.ValorAtual = item.GetAsFloat("valorNominal");
        t.ValorPago = item.GetAsCurrency("valorTotalRecebimento");
        LerEncargosV2(item, t, true);
        t.SeuNumero = item.GetAsString("seuNumero");
        t.DataRegistro = DataInter(item.GetAsString("dataEmissao"));
        t.EstadoTituloCobranca = item.GetAsString("situacao");
        t.DataMovimento = DataInter(item.GetAsString("dataHoraSituacao"));
        t.DataCredito = t.DataMovimento;
        LerSacado(Objeto(item, "pagador"), kPagadorV2, t.Sacado);
        const std::string s = vero::rtl::UpperCase(t.EstadoTituloCobranca);
        if (Situacao(s, {"CANCELADO", "EXPIRADO", "PAGO"})) {
          if (t.EstadoTituloCobranca == "PAGO") {
            t.ValorRecebido = item.GetAsCurrency("valorTotalRecebimento");
            t.ValorPago = t.ValorRecebido;
          }
          t.DataBaixa = t.DataMovimento;
        }
        continue;
      }
      if (TVozuJSONObject* c = Objeto(item, "cobranca")) {
        t.NossoNumeroCorrespondente = c->GetAsString("codigoSolicitacao");
        t.ValorDocumento = c->GetAsCurrency("valorNominal");
        t.ValorAtual = c->GetAsFloat("valorNominal");
        t.ValorPago = c->GetAsCurrency("valorTotalRecebido");
        t.Vencimento = DataInter(c->GetAsString("dataVencimento"));
        t.SeuNumero = c->GetAsString("seuNumero");
        t.DataRegistro = DataInter(c->GetAsString("dataEmissao"));
        t.EstadoTituloCobranca = c->GetAsString("situacao");
        t.DataMovimento = DataInter(c->GetAsString("dataSituacao"));
        t.DataCredito = t.DataMovimento;
        if (Situacao(t.EstadoTituloCobranca, {"CANCELADO", "EXPIRADO", "PAGO", "RECEBIDO"})) {
          if (Situacao(t.EstadoTituloCobranca, {"PAGO", "RECEBIDO"})) {
            t.CodigoEstadoTituloCobranca = c->GetAsString("origemRecebimento");
            t.ValorPago = c->GetAsCurrency("valorTotalRecebido");
            t.ValorRecebido = t.ValorPago;
          }
          t.DataBaixa = t.DataMovimento;
        }
        LerSacado(Objeto(*c, "pagador"), kPagadorListaV3, t.Sacado);
      }
      if (TVozuJSONObject* b = Objeto(item, "boleto")) LerIDBoleto(*b, r);
      if (TVozuJSONObject* pix = Objeto(item, "pix")) {
        t.emv = pix->GetAsString("pixCopiaECola");
        t.Tx_ID = pix->GetAsString("txid");
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
