#include "documents/gnre/GNRERetornoGuias.h"

#include <exception>
#include <string_view>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/CamposLeitor.h"
#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNREMensagens.h"
#include "documents/gnre/GNRERetornoCampos.h"
#include "documents/gnre/VozuGNREException.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::gnre {

namespace {

using vero::rtl::Currency;

constexpr std::string_view kQuebra = "\r\n";

struct TProdutoGNRE {
  int Codigo;
  std::string_view Descricao;
};

constexpr TProdutoGNRE kProdutos[] = {
    {18, "Materiais de Construção, Acabamentos, Bricolagens ou Adornos"},
    {20, "Peças, Partes, Componentes, Acessórios e demais produtos para Autopropulsados"},
    {33, "Comércio Outros não especificados"},
    {34, "Indústria não especificados"},
    {41, "Ferramentas"},
    {64, "Lubrificantes"},
    {69, "Motocicletas e ciclomotores"},
    {84, "ICMS Complementar Conv. 110/2007"},
    {89, "Outros"},
    {90, "Peças, Partes e Acessórios para Veículos Automotores"},
};

std::string DescricaoProduto(int codigo) {
  for (const TProdutoGNRE& p : kProdutos)
    if (p.Codigo == codigo) return std::string(p.Descricao);
  return std::to_string(codigo);
}

// The document of a layout-1 line by its kind: CPF, CNPJ or the whole
// state registration; other kinds keep what the record held.
void DocumentoPorTipo(const TLinhaGNRE& linha, int tipo, int inicio, std::string& doc) {
  switch (tipo) {
    case 1: doc = vero::rtl::Trim(linha.Trecho(inicio + 5, 11)); break;
    case 2: doc = vero::rtl::Trim(linha.Trecho(inicio + 2, 14)); break;
    case 3: doc = vero::rtl::Trim(linha.Trecho(inicio, 16)); break;
    default: break;
  }
}

// The city name of the code the State's code and the city's code make,
// else the city as given. A table that cannot answer (none, no cache and no
// network) does not know the city: the guide keeps the city as given.
std::string NomeMunicipio(const std::string& uf, const std::string& municipio) {
  try {
    const int codigo = vero::rtl::StrToIntDef(std::to_string(ObterCodigoUF(uf)) + municipio, 0);
    if (codigo > 0) {
      std::string ufCidade;
      std::string nome = ObterNomeMunicipio(codigo, ufCidade);
      if (!nome.empty()) return nome;
    }
  } catch (const std::exception&) {
  }
  return municipio;
}

// An absent date stays empty rather than printing the calendar's origin.
std::string DataCurta(vero::rtl::TDateTime data) { return data == 0 ? std::string() : vero::rtl::DateToStr(data); }

// The amounts of an item by their "tipo".
constexpr TValorPorTipo<TGNRERetorno> kValores[] = {
    {"11", &TGNRERetorno::ValorPrincipalICMS}, {"12", &TGNRERetorno::ValorFECP},
    {"21", &TGNRERetorno::ValorTotal},         {"22", &TGNRERetorno::TotalFECP},
    {"31", &TGNRERetorno::MultaICMS},          {"32", &TGNRERetorno::MultaFECP},
    {"41", &TGNRERetorno::JurosICMS},          {"42", &TGNRERetorno::JurosFECP},
    {"51", &TGNRERetorno::AtualMonetICMS},     {"52", &TGNRERetorno::AtualMonetFECP},
};

void LerValores(TLeitor& L, TGNRERetorno& g) {
  LerValoresPorTipo(L, 4, g, kValores);
  const Currency soma = g.ValorPrincipalICMS + g.ValorFECP;
  g.ValorPrincipal = soma.Raw() == 0 ? g.ValorTotal : soma;
}

void LerItem(TLeitor& L, TGNRERetorno& g) {
  TCamposLeitor C(L);
  g.CodReceita = C.Inteiro("receita");
  g.DataVencimento = DataCurta(C.Data("dataVencimento"));
  g.NumDocOrigem = C.Texto("documentoOrigem");
  if (g.NumDocOrigem.size() == 44) g.NumDocOrigem = std::to_string(ExtrairNumeroChaveAcesso(g.NumDocOrigem));
  g.Convenio = C.Texto("convenio");
  g.Produto = DescricaoProduto(C.Inteiro("produto"));
  const std::string item = L.Grupo();

  if (Grupo(L, 4, "referencia")) {
    g.PeriodoReferencia = C.Texto("periodo");
    g.MesAnoReferencia = C.Texto("mes") + C.Texto("ano");
  }
  LerValores(L, g);
  if (Grupo(L, 4, "contribuinteDestinatario")) {
    g.DocDestinatario = C.Texto("CNPJ");
    g.MunicipioDestinatario = C.Texto("municipio");
    g.NomeMunicipioDestinatario = NomeMunicipio(g.UFFavorecida, g.MunicipioDestinatario);
    if (g.DocDestinatario.empty()) g.DocDestinatario = C.Texto("CPF");
    g.TipoDocDestinatario = g.DocDestinatario.size() == 14 ? 2 : 1;
  }
  if (Grupo(L, 4, "camposExtras"))
    for (int k = 1; Grupo(L, 5, "campoExtra", k); ++k) {
      const std::string valor = C.Texto("valor");
      if (g.InfoComplementares.find(valor) == std::string::npos) g.InfoComplementares += std::string(kQuebra) + valor;
    }
  L.SetGrupo(item);
}

void LerGuia(TLeitor& L, TGNRERetorno& g) {
  TCamposLeitor C(L);
  g.SituacaoGuia = C.Texto("situacaoGuia");
  g.UFFavorecida = C.Texto("ufFavorecida");
  g.TipoGNRE = C.Texto("tipoGnre");
  g.ValorGNRE = LerQuantiaGNRE(L, "valorGNRE");
  g.DataLimitePagamento = DataCurta(C.Data("dataLimitePagamento"));
  g.IdentificadorGuia = std::to_string(C.Inteiro("identificadorGuia"));
  g.NumeroControle = C.Texto("nossoNumero");
  g.RepresentacaoNumerica = C.Texto("linhaDigitavel");
  g.CodigoBarras = C.Texto("codigoBarras");
  g.QRCodePayload = C.Texto("qrcodePayload");

  if (Grupo(L, 2, "contribuinteEmitente")) {
    g.DocEmitente = C.Texto("CNPJ");
    if (g.DocEmitente.empty()) g.DocEmitente = C.Texto("CPF");
    if (g.DocEmitente.empty()) g.DocEmitente = C.Texto("IE");
    g.RazaoSocialEmitente = C.Texto("razaoSocial");
    g.EnderecoEmitente = C.Texto("endereco");
    g.MunicipioEmitente = C.Texto("municipio");
    g.UFEmitente = C.Texto("uf");
    g.NomeMunicipioEmitente = NomeMunicipio(g.UFEmitente, g.MunicipioEmitente);
    g.CEPEmitente = C.Texto("cep");
    g.TelefoneEmitente = C.Texto("telefone");
    g.TipoDocEmitente = g.DocEmitente.size() == 11 ? 1 : g.DocEmitente.size() == 14 ? 2 : 3;
  }
  if (Grupo(L, 2, "informacoesComplementares"))
    for (int k = 1; Grupo(L, 3, "informacao", k); ++k) g.InfoComplementares += C.Texto("informacao") + std::string(kQuebra);
  LerDadosPagamento(L, 2, g.DadosPagamento);
  if (Grupo(L, 2, "motivosRejeicao"))
    for (int k = 1; Grupo(L, 3, "motivo", k); ++k) {
      TRejeicaoGuiaCollectionItem& r = g.MotivosRejeicao.emplace_back();
      r.CodMotivoRejeicao = C.Inteiro("codigo");
      r.DescMotivoRejeicao = C.Texto("descricao");
      r.NomeCampo = C.Texto("campo");
    }
  if (Grupo(L, 2, "itensGNRE"))
    for (int m = 1; Grupo(L, 3, "item", m); ++m) LerItem(L, g);
}

// The situations of the published result layout.
std::string TextoSituacao(const std::string& ASituacao) {
  if (ASituacao == "1") return " - Invalidada pelo Portal";
  if (ASituacao == "2") return " - Invalidada pela UF";
  if (ASituacao == "3") return " - Erro de comunicação";
  return {};
}

}  // namespace

bool GuiaRecusada(const TGNRERetorno& AGuia) {
  const std::string situacao = vero::rtl::Trim(AGuia.SituacaoGuia);
  return !situacao.empty() && situacao != "0";
}

std::string DescricaoRecusa(const TGNRERetorno& AGuia, int APosicao) {
  const std::string situacao = vero::rtl::Trim(AGuia.SituacaoGuia);
  const int numero = AGuia.SequencialGuia > 0 ? AGuia.SequencialGuia : APosicao;
  std::string texto =
      "Guia " + std::to_string(numero) + " recusada (situação " + situacao + TextoSituacao(situacao) + ")";
  for (size_t i = 0; i < AGuia.MotivosRejeicao.size(); ++i) {
    const TRejeicaoGuiaCollectionItem& r = AGuia.MotivosRejeicao[i];
    texto += i == 0 ? ": " : "; ";
    texto += std::to_string(r.CodMotivoRejeicao) + " - " + vero::rtl::Trim(r.DescMotivoRejeicao);
    const std::string campo = vero::rtl::Trim(r.NomeCampo);
    if (!campo.empty()) texto += " (campo " + campo + ")";
  }
  return texto;
}

TGuiasRetorno::TGuiasRetorno(vero::rtl::TComponent* AOwner) : fOwner(dynamic_cast<IComponenteGNREGuia*>(AOwner)) {
  if (fOwner == nullptr) throw EVozuGNREException("AOwner deve ser do tipo TGNRE.");
}

TGuiaRetorno* TGuiasRetorno::Add() {
  auto* item = new TGuiaRetorno();
  fItens.Add(item);
  return item;
}

void TGuiasRetorno::Imprimir() {
  if (fOwner->GNREGuia() == nullptr) throw EVozuGNREException("Componente GNREGuia não associado.");
  fOwner->GNREGuia()->Imprimir(nullptr);
}

void TGuiasRetorno::ImprimirPDF() {
  if (fOwner->GNREGuia() == nullptr) throw EVozuGNREException("Componente GNREGuia não associado.");
  fOwner->GNREGuia()->ImprimirPDF(nullptr);
}

std::vector<std::string> TGuiasRetorno::RetirarRecusadas() {
  std::vector<std::string> recusadas;
  for (int i = 0, posicao = 1; i < Count(); ++posicao) {
    const TGNRERetorno& guia = Items(i)->GNRE();
    if (!GuiaRecusada(guia)) {
      ++i;
      continue;
    }
    recusadas.push_back(DescricaoRecusa(guia, posicao));
    fItens.Delete(i);
  }
  return recusadas;
}

bool TGuiasRetorno::LoadFromFile(const std::string& ANomeArquivo) {
  return Carregar(vero::rtl::LerArquivoComum(ANomeArquivo));
}

bool TGuiasRetorno::LoadFromString(const std::string& ATexto) { return Carregar(ATexto); }

bool TGuiasRetorno::Carregar(const std::string& ATexto) {
  const std::string texto = vero::foundation::ConverteXMLtoNativeString(ATexto);
  if (texto.find("guia versao=\"2.00\"") != std::string::npos) return LerXML(texto);
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  return LerTXT(linhas);
}

bool TGuiasRetorno::LerTXT(const vero::rtl::TStringList& ALinhas) {
  const int primeiro = Count();
  Add();
  TInfoCabec cabecalho;
  bool lido = false;
  bool guiaLida = false;
  for (int i = 0; i < ALinhas.Count(); ++i) {
    const std::string& texto = ALinhas[i];
    if (texto.empty() || (texto[0] != '0' && texto[0] != '1' && texto[0] != '2')) continue;
    const TLinhaGNRE linha(texto);
    if (texto[0] == '2') {
      // A reason that cannot be read is left out: the guide's situation
      // still tells it was refused.
      TRejeicaoGuiaCollectionItem motivo;
      try {
        LerLinhaGNRE(linha, motivo, campos_gnre::kRejeicao);
      } catch (const vero::rtl::EConvertError&) {
        continue;
      }
      TGuiaRetorno* dono = Items(Count() - 1);
      for (int k = primeiro; k < Count(); ++k)
        if (Items(k)->GNRE().SequencialGuia == motivo.SequencialGuia) dono = Items(k);
      dono->GNRE().MotivosRejeicao.push_back(motivo);
      continue;
    }
    lido = true;
    if (texto[0] == '0') {
      LerLinhaGNRE(linha, cabecalho, campos_gnre::kCabecalho);
      for (int k = primeiro; k < Count(); ++k) Items(k)->GNRE().InfoCabec = cabecalho;
      continue;
    }
    TGNRERetorno& g = (guiaLida ? Add() : Items(Count() - 1))->GNRE();
    guiaLida = true;
    g.InfoCabec = cabecalho;
    const std::string docEmitente = g.DocEmitente;
    const std::string docDestinatario = g.DocDestinatario;
    LerLinhaGNRE(linha, static_cast<TDadosGuiaRetorno&>(g), campos_gnre::kGuia);
    g.DocEmitente = docEmitente;
    g.DocDestinatario = docDestinatario;
    DocumentoPorTipo(linha, g.TipoDocEmitente, 16, g.DocEmitente);
    DocumentoPorTipo(linha, g.TipoDocDestinatario, 224, g.DocDestinatario);
    g.NomeMunicipioEmitente = g.MunicipioEmitente;
    g.NomeMunicipioDestinatario = g.MunicipioDestinatario;
  }
  return lido;
}

bool TGuiasRetorno::LerXML(const std::string& AXML) {
  TLeitor L;
  L.SetArquivo(vero::rtl::StringReplace(AXML, "ns1:", "", vero::rtl::rfReplaceAll));
  for (int n = 1; Grupo(L, 1, "guia", n); ++n) LerGuia(L, Add()->GNRE());
  return true;
}

void TGuiasRetorno::CarregarResultadoLote(const TTResultLote_GNRE& ALote) {
  Clear();
  bool linhas = false;
  for (int i = 0; i < ALote.guia.Count(); ++i) {
    const TGuiaCollectionItem& guia = *ALote.guia.Items(i);
    if (guia.GuiaXML)
      LerXML(guia.XML);
    else
      linhas = true;
  }
  if (!linhas) return;
  vero::rtl::TStringList texto;
  texto.SetText(ALote.resultado);
  LerTXT(texto);
}

}  // namespace vero::documents::gnre
