#include "documents/sat/vknCFeW.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::rtl::Trim;

constexpr int16_t cObrigatorio = 1;
constexpr int16_t cOpcional = 0;
constexpr const char* cMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";

double D(Money AValor) { return AValor.ToDouble(); }
bool Positivo(Money AValor) { return AValor > Money(); }

// One row of an element table: where it is written and how its value is
// formatted and checked.
enum class TParte : uint8_t { Ambas, Completo };

template <typename Modelo>
struct TElemento {
  const char* ID;
  const char* Tag;
  F Formato;
  int16_t Min;
  int16_t Max;
  int16_t Ocorrencias;
  TParte Parte;
  const char* Descricao;
  TVariant (*Valor)(const Modelo&);
};

template <typename Modelo, size_t N>
void GerarElementos(vero::documents::TGerador& g, const TElemento<Modelo> (&ATabela)[N], const Modelo& AModelo,
                    bool ApenasTagsAplicacao) {
  for (const auto& e : ATabela)
    if (e.Parte == TParte::Ambas || !ApenasTagsAplicacao)
      g.GerarCampo(e.Formato, e.ID, e.Tag, e.Min, e.Max, e.Ocorrencias, e.Valor(AModelo), e.Descricao);
}

TVariant Dia(vero::rtl::TDateTime v) { return TVariant::DataHora(v); }

constexpr TParte cAmbas = TParte::Ambas;
constexpr TParte cCompleto = TParte::Completo;

// Group "ide" up to the software house's CNPJ, and after it.
constexpr TElemento<Tide> kIdeAntesDoCNPJ[] = {
    {"B03", "cNF", F::fcInteiro, 6, 6, 0, cCompleto, "Código do Documento Fiscal",
     [](const Tide& i) { return TVariant(i.cNF); }},
    {"B04", "mod", F::fcInteiro, 2, 2, 0, cCompleto, "Modelo do Documento Fiscal",
     [](const Tide& i) { return TVariant(i.mod); }},
    {"B05", "nserieSAT", F::fcInteiro, 9, 9, 0, cCompleto, "Série do Documento Fiscal",
     [](const Tide& i) { return TVariant(i.nserieSAT); }},
    {"B06", "nCFe", F::fcInteiro, 6, 6, 0, cCompleto, "Número do Cupom Fiscal Eletronico",
     [](const Tide& i) { return TVariant(i.nCFe); }},
    {"B07", "dEmi", F::fcDataCompacta, 8, 8, 0, cCompleto, "Data de emissão",
     [](const Tide& i) { return Dia(i.dEmi()); }},
    {"B08", "hEmi", F::fcHoraCompacta, 6, 6, 0, cCompleto, "Hora de emissão",
     [](const Tide& i) { return Dia(i.hEmi()); }},
    {"B09", "cDV", F::fcInteiro, 1, 1, 0, cCompleto, "Digito Verificador",
     [](const Tide& i) { return TVariant(i.cDV); }},
    {"B10", "tpAmb", F::fcTexto, 1, 1, 0, cCompleto, "Identificação do Ambiente",
     [](const Tide& i) { return TVariant(cnv::TpAmbToStr(i.tpAmb)); }},
};
constexpr TElemento<Tide> kIdeDepoisDoCNPJ[] = {
    {"B12", "signAC", F::fcTexto, 1, 344, 1, cAmbas, "Assinatura do Aplicativo Comercial",
     [](const Tide& i) { return TVariant(i.signAC); }},
    {"B13", "assinaturaQRCODE", F::fcTexto, 344, 344, 0, cCompleto, "Assinatura Digital para uso em QRCODE",
     [](const Tide& i) { return TVariant(i.assinaturaQRCODE); }},
    {"B14", "numeroCaixa", F::fcInteiro, 3, 3, 1, cAmbas, "Número do Caixa ao qual o SAT está conectado",
     [](const Tide& i) { return TVariant(i.numeroCaixa); }},
};

#define VERO_VALOR(Tipo, Campo) [](const Tipo& t) { return TVariant(t.Campo.ToDouble()); }

constexpr TElemento<TICMSTot> kICMSTot[] = {
    {"W03", "vICMS", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do ICMS", VERO_VALOR(TICMSTot, vICMS)},
    {"W04", "vProd", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor Total Bruto dos Produtos ou Serviços",
     VERO_VALOR(TICMSTot, vProd)},
    {"W05", "vDesc", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do desconto", VERO_VALOR(TICMSTot, vDesc)},
    {"W06", "vPIS", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do PIS", VERO_VALOR(TICMSTot, vPIS)},
    {"W07", "vCOFINS", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do COFINS", VERO_VALOR(TICMSTot, vCOFINS)},
    {"W08", "vPISST", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do PIS ST", VERO_VALOR(TICMSTot, vPISST)},
    {"W09", "vCOFINSST", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do COFINS ST", VERO_VALOR(TICMSTot, vCOFINSST)},
    {"W10", "vOutro", F::fcDecimal2, 3, 15, 1, cCompleto, "Outras Despesas Acessórias", VERO_VALOR(TICMSTot, vOutro)},
};

constexpr TElemento<TISSQNtot> kISSQNtot[] = {
    {"W13", "vBC", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor da BC do ICMS", VERO_VALOR(TISSQNtot, vBC)},
    {"W14", "vISS", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do Imposto sobre Serviço", VERO_VALOR(TISSQNtot, vISS)},
    {"W15", "vPIS", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do PIS", VERO_VALOR(TISSQNtot, vPIS)},
    {"W16", "vCOFINS", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do COFINS", VERO_VALOR(TISSQNtot, vCOFINS)},
    {"W17", "vPISST", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do PIS ST", VERO_VALOR(TISSQNtot, vPISST)},
    {"W18", "vCOFINSST", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do COFINS ST", VERO_VALOR(TISSQNtot, vCOFINSST)},
};

// Group "ISSQN" up to the city code, and after it.
constexpr TElemento<TISSQN> kISSQNAteMunicipio[] = {
    {"U02", "vDeducISSQN", F::fcDecimal2, 3, 15, 1, cAmbas, "Valor das deduções para ISSQN",
     VERO_VALOR(TISSQN, vDeducISSQN)},
    {"U03", "vBC", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor da Base de Cálculo do ISSQN", VERO_VALOR(TISSQN, vBC)},
    {"U04", "vAliq", F::fcDecimal2, 5, 5, 1, cAmbas, "Alíquota", VERO_VALOR(TISSQN, vAliq)},
    {"U05", "vISSQN", F::fcDecimal2, 3, 15, 1, cCompleto, "Valor do Imposto sobre Serviço de Qualquer Natureza",
     VERO_VALOR(TISSQN, vISSQN)},
    {"U06", "cMunFG", F::fcInteiro, 7, 7, 0, cAmbas, "Código do Município FG",
     [](const TISSQN& i) { return TVariant(i.cMunFG); }},
};
constexpr TElemento<TISSQN> kISSQNDepoisMunicipio[] = {
    {"U07", "cListServ", F::fcTexto, 5, 5, 0, cAmbas, "Lista Prestação de Serviços",
     [](const TISSQN& i) { return TVariant(i.cListServ); }},
    {"U08", "cServTribMun", F::fcTexto, 20, 20, 0, cAmbas, "Codigo de tributação pelo ISSQN do municipio",
     [](const TISSQN& i) { return TVariant(i.cServTribMun); }},
    {"U09", "cNatOp", F::fcInteiro, 2, 2, 1, cAmbas, "Natureza da Operação de ISSQN",
     [](const TISSQN& i) { return TVariant(i.cNatOp); }},
    {"U10", "indIncFisc", F::fcTexto, 1, 1, 1, cAmbas, "Indicador de Incentivo Fiscal do ISSQN",
     [](const TISSQN& i) { return TVariant(cnv::IndIncentivoToStr(i.indIncFisc)); }},
};

#undef VERO_VALOR

// An attribute value as the generator filters element texts.
std::string Atributo(vero::documents::TGerador& g, const std::string& ATexto) {
  return vero::foundation::FiltrarTextoXML(g.Opcoes().RetirarEspacos, Trim(ATexto), g.Opcoes().RetirarAcentos, true,
                                           g.Opcoes().QuebraLinha);
}

}  // namespace

bool GerarAssinatura(TVozuTagAssinatura AOpcao, const TSignature& s) {
  const bool assinada = !s.DigestValue.empty() && !s.SignatureValue.empty() && !s.X509Certificate.empty();
  const bool semValores = s.DigestValue.empty() && s.SignatureValue.empty() && s.X509Certificate.empty();
  switch (AOpcao) {
    case TVozuTagAssinatura::taNunca:
      return false;
    case TVozuTagAssinatura::taSempre:
      return true;
    case TVozuTagAssinatura::taSomenteSeAssinada:
      return assinada;
    case TVozuTagAssinatura::taSomenteParaNaoAssinada:
      return semValores;
  }
  return false;
}

std::string IdCFe(const std::string& AChave) {
  const std::string digitos = vero::foundation::OnlyNumber(AChave);
  return digitos.empty() ? std::string() : "CFe" + digitos;
}

void GerarObservacoesFisco(vero::documents::TGerador& g, const TobsFiscoCollection& AObs, const char* AIdLista,
                           const char* AIdGrupo, const char* AIdTexto) {
  if (AObs.Count() > 10)
    g.AdicionarAlerta(AIdLista, "obsFisco", "Observações de interesse do Fisco",
                      std::string(cMaximoOcorrencias) + "10");
  for (const auto* obs : AObs) {
    const std::string campo = Trim(obs->xCampo);
    g.GerarGrupo("obsFisco xCampo=\"" + Atributo(g, campo) + "\"", AIdGrupo);
    if (vero::foundation::LengthNativeString(campo) > 20)
      g.AdicionarAlerta(AIdGrupo, "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
    if (campo.empty()) g.AdicionarAlerta(AIdGrupo, "xCampo", "Identificação do Campo", "Nenhum valor informado");
    g.GerarCampo(F::fcTexto, AIdTexto, "xTexto", 1, 60, cObrigatorio, obs->xTexto, "Conteúdo do Campo");
    g.GerarGrupo("/obsFisco");
  }
}

void GerarAssinaturaCFe(vero::documents::TGerador& g, TSignature& s, const std::string& AChave,
                        TVozuTagAssinatura AOpcao) {
  if (!GerarAssinatura(AOpcao, s)) return;
  const std::string id = IdCFe(AChave);
  s.URI = id.empty() ? std::string() : "#" + id;
  s.Gerador().Opcoes().IdentarXML = g.Opcoes().IdentarXML;
  s.GerarXML();
  g.GerarTexto(s.Gerador().ArquivoFormatoXML());
}

TCFeW::TCFeW(TCFe& ACFe) : fCFe(ACFe) {
  fGerador.SetTagsForaDoNivel("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

bool TCFeW::VersaoAoMenos(int64_t ADezMilesimos) const {
  return fCFe.infCFe.versaoDadosEnt >= Money::FromRaw(ADezMilesimos);
}

bool TCFeW::GerarXml(bool ApenasTagsAplicacao) {
  fApenasTagsAplicacao = ApenasTagsAplicacao;
  auto& g = fGerador;
  g.SetArquivoFormatoXML("");
  g.SetArquivoFormatoTXT("");

  g.GerarGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
  g.GerarGrupo("CFe");
  const auto versao = [](Money v) {
    return vero::rtl::StringReplace(vero::rtl::FormatFloat("0.00", D(v)), ",", ".", vero::rtl::rfReplaceAll);
  };
  std::string abertura = "infCFe";
  if (!ApenasTagsAplicacao) abertura += " versao=\"" + versao(fCFe.infCFe.versao) + "\"";
  abertura += " versaoDadosEnt=\"" + versao(fCFe.infCFe.versaoDadosEnt) + "\"";
  if (!ApenasTagsAplicacao) {
    abertura += " versaoSB=\"" + vero::foundation::IntToStrZero(fCFe.infCFe.versaoSB, 6) + "\"";
    // The Id the device's signature refers to, as "#CFe" + key.
    abertura += " Id=\"" + IdCFe(fCFe.infCFe.ID) + "\"";
  }
  g.GerarGrupo(abertura);

  GerarIde();
  GerarEmit();
  GerarDest();
  GerarEntrega();
  GerarDet();
  GerarTotal();
  GerarPgto();
  GerarInfAdic();
  if (VersaoAoMenos(800) && !ApenasTagsAplicacao) GerarObservacoesFisco(g, fCFe.obsFisco, "ZA01", "ZA02", "ZA03");
  g.GerarGrupo("/infCFe");

  // The device signs: the application part never carries a signature.
  if (!ApenasTagsAplicacao) GerarAssinaturaCFe(g, fCFe.Signature, fCFe.infCFe.ID, fOpcoes.GerarTagAssinatura);

  g.GerarGrupo("/CFe");
  return g.ListaDeAlertas().Count() == 0;
}

void TCFeW::GerarIde() {
  auto& g = fGerador;
  const auto& ide = fCFe.ide;
  const bool A = fApenasTagsAplicacao;
  g.GerarGrupo("ide", "B01");
  if (!A) {
    g.GerarCampo(F::fcInteiro, "B02", "cUF", 2, 2, cOpcional, ide.cUF, "Código IBGE da UF");
    if (!vero::documents::CodigoUFValido(ide.cUF)) g.AdicionarAlerta("B02", "cUF", "", "Conteúdo inválido");
  }
  GerarElementos(g, kIdeAntesDoCNPJ, ide, A);
  g.GerarCampoCNPJCPF("B11", "B11", ide.CNPJ, true, true);
  GerarElementos(g, kIdeDepoisDoCNPJ, ide, A);
  g.GerarGrupo("/ide");
}

void TCFeW::GerarEmit() {
  auto& g = fGerador;
  const auto& e = fCFe.Emit;
  const bool A = fApenasTagsAplicacao;
  const bool ajustar = fOpcoes.AjustarTagNro;
  g.GerarGrupo("emit", "C01");
  g.GerarCampoCNPJCPF("C02", "C02", e.CNPJ, true, true);
  if (!A) {
    g.GerarCampo(F::fcTexto, "C03", "xNome", 1, 60, cOpcional, e.xNome, "Razão social ou Nome");
    g.GerarCampo(F::fcTexto, "C04", "xFant", 1, 60, cOpcional, e.xFant, "Razão social ou Nome");
    const auto& end = e.EnderEmit;
    g.GerarGrupo("enderEmit", "C05");
    g.GerarCampo(F::fcTexto, "C06", "xLgr", 2, 60, cOpcional, end.xLgr, "Logradouro");
    g.GerarCampo(F::fcTexto, "C07", "nro", 1, 60, cOpcional, vero::documents::CompletarCodigo3Digitos(ajustar, end.nro),
                 "Número do Logradouro");
    g.GerarCampo(F::fcTexto, "C08", "xCpl", 1, 60, cOpcional, end.xCpl, "Complemento");
    g.GerarCampo(F::fcTexto, "C09", "xBairro", 2, 60, cOpcional, end.xBairro, "Bairro");
    g.GerarCampo(F::fcTexto, "C10", "xMun", 2, 60, cOpcional, end.xMun, "Nome do município");
    g.GerarCampo(F::fcInteiro, "C11", "CEP", 8, 8, cOpcional, end.CEP, "CEP");
    g.GerarGrupo("/enderEmit");
  }
  // Digits only, blank-padded to twelve; nothing in it to escape.
  std::string ie = vero::foundation::OnlyNumber(Trim(e.IE));
  if (vero::foundation::LengthNativeString(ie) < 12) ie = vero::foundation::PadRight(ie, 12);
  g.GerarCampo(F::fcTextoOriginal, "C12", "IE", 2, 14, cObrigatorio, ie, "Inscrição Estadual", false);
  const bool temIM = !Trim(e.IM).empty();
  if (temIM) g.GerarCampo(F::fcTexto, "C13", "IM", 1, 15, cObrigatorio, e.IM, "Inscrição Municipal");
  if (!A)
    g.GerarCampo(F::fcInteiro, "C14", "cRegTrib", 1, 1, cObrigatorio,
                 vero::rtl::StrToIntDef(cnv::RegTribToStr(e.cRegTrib), 0), "Código de Regime Tributário");
  if (temIM && e.cRegTribISSQN != cnv::TvknRegTribISSQN::RTISSNenhum)
    g.GerarCampo(F::fcInteiro, "C15", "cRegTribISSQN", 1, 1, cObrigatorio,
                 vero::rtl::StrToIntDef(cnv::RegTribISSQNToStr(e.cRegTribISSQN), 0),
                 "Regime Especial de Tributação do ISSQN");
  g.GerarCampo(F::fcTexto, "C16", "indRatISSQN", 1, 1, cObrigatorio, cnv::indRatISSQNToStr(e.indRatISSQN),
               "Indicador de rateio do Desconto sobre subtotal entre itens sujeitos à tributação pelo ISSQN.");
  g.GerarGrupo("/emit");
}

void TCFeW::GerarDest() {
  auto& g = fGerador;
  g.GerarGrupo("dest", "E01");
  g.GerarCampoCNPJCPF("E02", "E03", fCFe.Dest.CNPJCPF, false, true);
  g.GerarCampo(F::fcTexto, "E04", "xNome", 1, 60, cOpcional, fCFe.Dest.xNome, "Razão social ou Nome");
  g.GerarGrupo("/dest");
}

void TCFeW::GerarEntrega() {
  auto& g = fGerador;
  const auto& en = fCFe.Entrega;
  if (en.xLgr.empty() && en.nro.empty() && en.xCpl.empty() && en.xBairro.empty() && en.xMun.empty() && en.UF.empty())
    return;
  g.GerarGrupo("entrega", "G01");
  g.GerarCampo(F::fcTexto, "G02", "xLgr", 2, 60, cObrigatorio, en.xLgr, "Logradouro");
  g.GerarCampo(F::fcTexto, "G03", "nro", 1, 60, cObrigatorio,
               vero::documents::CompletarCodigo3Digitos(fOpcoes.AjustarTagNro, en.nro), "Número do Logradouro");
  g.GerarCampo(F::fcTexto, "G04", "xCpl", 1, 60, cOpcional, en.xCpl, "Complemento");
  g.GerarCampo(F::fcTexto, "G05", "xBairro", 1, 60, cObrigatorio, en.xBairro, "Bairro");
  g.GerarCampo(F::fcTexto, "G06", "xMun", 2, 60, cObrigatorio, en.xMun, "Nome do município");
  g.GerarCampo(F::fcTexto, "G07", "UF", 2, 2, cObrigatorio, en.UF, "Sigla da UF");
  if (!vero::documents::UFValida(en.UF)) g.AdicionarAlerta("G07", "UF", "", "Conteúdo inválido");
  g.GerarGrupo("/entrega");
}

void TCFeW::GerarDet() {
  auto& g = fGerador;
  for (auto* det : fCFe.Det) {
    g.GerarGrupo("det nItem=\"" + std::to_string(det->nItem) + "\"", "H01");
    GerarProd(*det);
    GerarImposto(*det);
    g.GerarCampo(F::fcTexto, "V01", "infAdProd", 1, 500, cOpcional, det->infAdProd,
                 "Informações adicionais do Produto");
    g.GerarGrupo("/det");
  }
  if (fCFe.Det.Count() > 500)
    g.AdicionarAlerta("H02", "nItem", "Numero do item", std::string(cMaximoOcorrencias) + "500");
}

void TCFeW::GerarProd(TDetCollectionItem& ADet) {
  auto& g = fGerador;
  auto& p = ADet.Prod;
  const bool A = fApenasTagsAplicacao;
  const bool v10 = VersaoAoMenos(1000);
  p.indRegra = p.Combustivel ? cnv::TvknindRegra::irTruncamento : cnv::TvknindRegra::irArredondamento;

  g.GerarGrupo("prod", "I01");
  g.GerarCampo(F::fcTexto, "I02", "cProd", 1, 60, cObrigatorio, p.cProd, "Código do produto ou serviço");
  g.GerarCampo(F::fcTexto, "I03", "cEAN", 8, 14, v10 ? cObrigatorio : cOpcional,
               v10 && p.cEAN.empty() ? std::string("SEM GTIN") : p.cEAN, "Código de Barra do Item");
  g.GerarCampo(F::fcTexto, "I04", "xProd", 1, 120, cObrigatorio, p.xProd, "Descrição do Produto ou Serviço");
  g.GerarCampo(F::fcTexto, "I05", "NCM", 2, 8, v10 ? cObrigatorio : cOpcional, p.NCM, "Código NCM");
  if (VersaoAoMenos(800))
    g.GerarCampo(F::fcTexto, "I05w", "CEST", 7, 7, cOpcional, p.CEST, "Código Identificador da Substitução Tributária");
  g.GerarCampo(F::fcEspecial, "I06", "CFOP", 4, 4, cObrigatorio, vero::foundation::OnlyNumber(p.CFOP), "CFOP");
  g.GerarCampo(F::fcTexto, "I07", "uCom", 1, 6, cObrigatorio, p.uCom, "Unidade Comercial");
  g.GerarCampo(F::fcDecimal4, "I08", "qCom", 5, 15, cObrigatorio, p.qCom, "Quantidade Comercial");
  g.GerarCampo(p.Combustivel ? F::fcDecimal3 : F::fcDecimal2, "I09", "vUnCom", 3, 15, cObrigatorio, p.vUnCom,
               "Valor Unitário de Comercialização");
  if (!A)
    g.GerarCampo(F::fcDecimal2, "I10", "vProd", 3, 15, cObrigatorio, D(p.vProd),
                 "Valor Total Bruto dos Produtos ou Serviços");
  g.GerarCampo(F::fcTexto, "I11", "indRegra", 1, 1, cObrigatorio, cnv::indRegraToStr(p.indRegra),
               "Item do Pedido de Compra da DI – adição");
  g.GerarCampo(F::fcDecimal2, "I12", "vDesc", 3, 15, cOpcional, D(p.vDesc), "Valor do desconto");
  g.GerarCampo(F::fcDecimal2, "I13", "vOutro", 3, 15, cOpcional, D(p.vOutro), "Outras Despesas Acessórias");
  if (!A) {
    g.GerarCampo(F::fcDecimal2, "I14", "vItem", 3, 15, cObrigatorio, D(p.vItem), "Valor líquido do Item");
    g.GerarCampo(F::fcDecimal2, "I15", "vRatDesc", 3, 15, cOpcional, D(p.vRatDesc),
                 "Rateio do desconto sobre subtotal");
    g.GerarCampo(F::fcDecimal2, "I16", "vRatAcr", 3, 15, cOpcional, D(p.vRatAcr), "Rateio do acréscimo sobre subtotal");
  }
  for (const auto* obs : p.obsFiscoDet) {
    g.GerarGrupo("obsFiscoDet xCampoDet=\"" + Atributo(g, obs->xCampoDet) + "\"", "I18");
    g.GerarCampo(F::fcTexto, "I19", "xTextoDet", 1, 60, cObrigatorio, obs->xTextoDet, "Conteúdo do Campo");
    g.GerarGrupo("/obsFiscoDet");
  }
  if (v10) g.GerarCampo(F::fcInteiro, "I20", "cANP", 9, 9, cOpcional, p.cANP, "Código ANP referente ao Produto");
  g.GerarGrupo("/prod");
}

void TCFeW::GerarImposto(const TDetCollectionItem& ADet) {
  auto& g = fGerador;
  const auto& imp = ADet.Imposto;
  g.GerarGrupo("imposto", "M01");
  g.GerarCampo(F::fcDecimal2, "M02", "vItem12741", 3, 15, cOpcional, D(imp.vItem12741),
               "Valor aproximado dos tributos do Produto ou serviço – Lei 12741/12");
  if (imp.ISSQN.cNatOp <= 0)
    GerarICMS(imp.ICMS);
  else
    GerarISSQN(imp.ISSQN);
  GerarPIS(imp.PIS);
  GerarPISST(imp.PISST);
  GerarCOFINS(imp.COFINS);
  GerarCOFINSST(imp.COFINSST);
  g.GerarGrupo("/imposto");
}

void TCFeW::GerarICMS(const TICMS& i) {
  auto& g = fGerador;
  using CS = cnv::TvknCSOSNIcms;
  using CI = cnv::TvknCSTIcms;
  const bool A = fApenasTagsAplicacao;
  auto orig = [&] {
    g.GerarCampo(F::fcTexto, "N06", "Orig", 1, 1, cObrigatorio, cnv::OrigToStr(i.orig), "Origem da mercadoria");
  };
  auto cst = [&] {
    g.GerarCampo(F::fcTexto, "N07", "CST", 2, 2, cObrigatorio, cnv::ICMSCSTToStr(i.CST),
                 "Código da situação tributária ");
  };
  auto csosn = [&] {
    g.GerarCampo(F::fcTexto, "N10", "CSOSN", 3, 3, cObrigatorio, cnv::CSOSNToStr(i.CSOSN),
                 "Código de Situação da Operação – Simples Nacional");
  };
  auto valores = [&] {
    g.GerarCampo(F::fcDecimal2, "N08", "pICMS", 3, 5, cObrigatorio, D(i.pICMS), "Alíquota do imposto");
    if (!A) g.GerarCampo(F::fcDecimal2, "N09", "vICMS", 3, 15, cObrigatorio, D(i.vICMS), "Valor do ICMS");
  };

  g.GerarGrupo("ICMS", "N01");
  if (fCFe.Emit.cRegTrib == cnv::TvknRegTrib::RTSimplesNacional) {
    if (i.CSOSN == CS::csosn102 || i.CSOSN == CS::csosn300 || i.CSOSN == CS::csosn400 || i.CSOSN == CS::csosn500) {
      g.GerarGrupo("ICMSSN102", "N04");
      orig();
      csosn();
      g.GerarGrupo("/ICMSSN102");
    } else if (i.CSOSN == CS::csosn900) {
      g.GerarGrupo("ICMSSN900", "N05");
      orig();
      csosn();
      valores();
      g.GerarGrupo("/ICMSSN900");
    }
  } else if (i.CST == CI::cst00 || i.CST == CI::cst20 || i.CST == CI::cst90) {
    g.GerarGrupo("ICMS00", "N02");
    orig();
    cst();
    valores();
    g.GerarGrupo("/ICMS00");
  } else if (i.CST == CI::cst30 || i.CST == CI::cst40 || i.CST == CI::cst41 || i.CST == CI::cst50 ||
             i.CST == CI::cst60 || i.CST == CI::cst61) {
    g.GerarGrupo("ICMS40", "N03");
    orig();
    cst();
    g.GerarGrupo("/ICMS40");
  }
  g.GerarGrupo("/ICMS");
}

namespace {

// The PIS and COFINS groups share their shape; only names, identifiers and
// descriptions differ.
struct TGrupoContribuicao {
  const char* Grupo;
  const char* Id;
  const char* Aliq;
  const char* Qtde;
  const char* NT;
  const char* SN;
  const char* Outr;
  const char* IdCST;
  const char* IdvBC;
  const char* TagAliquota;
  const char* IdAliquota;
  const char* DescAliquota;
  const char* IdqBCProd;
  const char* IdvAliqProd;
  const char* TagValor;
  const char* IdValor;
  const char* DescValor;
  int16_t MinqBCProdQtde;
  int16_t MinValorAliq;
  const char* AlertaOutr;
};

constexpr TGrupoContribuicao kPIS{"PIS",
                                  "Q01",
                                  "PISAliq",
                                  "PISQtde",
                                  "PISNT",
                                  "PISSN",
                                  "PISOutr",
                                  "Q07",
                                  "Q08",
                                  "pPIS",
                                  "Q09",
                                  "Alíquota do PIS (em percentual)",
                                  "Q11",
                                  "Q12",
                                  "vPIS",
                                  "Q10",
                                  "Valor do PIS",
                                  1,
                                  1,
                                  "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> "
                                  "e <vAliqProd>"};
constexpr TGrupoContribuicao kCOFINS{"COFINS",
                                     "S01",
                                     "COFINSAliq",
                                     "COFINSQtde",
                                     "COFINSNT",
                                     "COFINSSN",
                                     "COFINSOutr",
                                     "S07",
                                     "S08",
                                     "pCOFINS",
                                     "S09",
                                     "Alíquota da COFINS (em percentual)",
                                     "S11",
                                     "S12",
                                     "vCOFINS",
                                     "S10",
                                     "Valor do COFINS",
                                     5,
                                     3,
                                     "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG "
                                     "<qBCProd> e <vAliqProd>"};

// The group of a code's position: 01, 02, 05 rate; 03 quantity; 04, 06 to 09
// not taxed; 49 Simples Nacional; 50 and above other operations.
enum class TVariante { Aliq, Qtde, NT, SN, Outr };

TVariante Variante(int AOrdinal) {
  // The code tables run 01..09, 49, 50...
  switch (AOrdinal) {
    case 0:
    case 1:
    case 4:
      return TVariante::Aliq;
    case 2:
      return TVariante::Qtde;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
      return TVariante::NT;
    case 9:
      return TVariante::SN;
    default:
      return TVariante::Outr;
  }
}

void GerarContribuicao(vero::documents::TGerador& g, const TGrupoContribuicao& k, bool A, int AOrdinal,
                       const std::string& ACST, Money vBC, Money pAliq, Money qBCProd, Money vAliqProd, Money vValor) {
  const auto cst = [&] {
    g.GerarCampo(F::fcTexto, k.IdCST, "CST", 2, 2, cObrigatorio, ACST, "Código da situação tributária ");
  };
  const auto base = [&] {
    g.GerarCampo(F::fcDecimal2, k.IdvBC, "vBC", 3, 15, cObrigatorio, D(vBC), "Valor da BC do ICMS");
    g.GerarCampo(F::fcDecimal4, k.IdAliquota, k.TagAliquota, 5, 5, cObrigatorio, D(pAliq), k.DescAliquota);
  };
  const auto quantidade = [&](int16_t AMin) {
    g.GerarCampo(F::fcDecimal4, k.IdqBCProd, "qBCProd", AMin, 16, cObrigatorio, D(qBCProd), "BC da CIDE");
    g.GerarCampo(F::fcDecimal4, k.IdvAliqProd, "vAliqProd", 5, 15, cObrigatorio, D(vAliqProd),
                 "Valor da alíquota (em reais)");
  };
  const auto valor = [&](int16_t AMin) {
    if (!A) g.GerarCampo(F::fcDecimal2, k.IdValor, k.TagValor, AMin, 15, cObrigatorio, D(vValor), k.DescValor);
  };

  g.GerarGrupo(k.Grupo, k.Id);
  switch (Variante(AOrdinal)) {
    case TVariante::Aliq:
      g.GerarGrupo(k.Aliq, std::string(k.Id).substr(0, 1) + "02");
      cst();
      base();
      valor(k.MinValorAliq);
      g.GerarGrupo(std::string("/") + k.Aliq);
      break;
    case TVariante::Qtde:
      g.GerarGrupo(k.Qtde, std::string(k.Id).substr(0, 1) + "03");
      cst();
      quantidade(k.MinqBCProdQtde);
      valor(3);
      g.GerarGrupo(std::string("/") + k.Qtde);
      break;
    case TVariante::NT:
      g.GerarGrupo(k.NT, std::string(k.Id).substr(0, 1) + "04");
      cst();
      g.GerarGrupo(std::string("/") + k.NT);
      break;
    case TVariante::SN:
      g.GerarGrupo(k.SN, std::string(k.Id).substr(0, 1) + "05");
      cst();
      g.GerarGrupo(std::string("/") + k.SN);
      break;
    case TVariante::Outr: {
      const std::string id = std::string(k.Id).substr(0, 1) + "06";
      const bool porQuantidade = Positivo(qBCProd + vAliqProd);
      if (Positivo(vBC + pAliq) && porQuantidade)
        g.AdicionarAlerta(id, k.Outr, "Grupo PIS outras operações", k.AlertaOutr);
      g.GerarGrupo(k.Outr, id);
      cst();
      if (porQuantidade)
        quantidade(5);
      else
        base();
      valor(3);
      g.GerarGrupo(std::string("/") + k.Outr);
      break;
    }
  }
  g.GerarGrupo(std::string("/") + k.Grupo);
}

}  // namespace

void TCFeW::GerarPIS(const TPIS& p) {
  GerarContribuicao(fGerador, kPIS, fApenasTagsAplicacao, static_cast<int>(p.CST), cnv::PISCSTToStr(p.CST), p.vBC,
                    p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS);
}

void TCFeW::GerarCOFINS(const TCOFINS& c) {
  GerarContribuicao(fGerador, kCOFINS, fApenasTagsAplicacao, static_cast<int>(c.CST), cnv::COFINSCSTToStr(c.CST), c.vBC,
                    c.pCOFINS, c.qBCProd, c.vAliqProd, c.vCOFINS);
}

void TCFeW::GerarPISST(const TPISST& p) {
  auto& g = fGerador;
  if (!(Positivo(p.vBC) || Positivo(p.pPIS) || Positivo(p.qBCProd) || Positivo(p.vAliqProd) || Positivo(p.vPIS)))
    return;
  g.GerarGrupo("PISST", "R01");
  if (!Positivo(p.qBCProd + p.vAliqProd)) {
    g.GerarCampo(F::fcDecimal2, "R02", "vBC", 3, 15, cOpcional, D(p.vBC), "Valor da BC do ICMS");
    g.GerarCampo(F::fcDecimal4, "R03", "pPIS", 5, 5, cOpcional, D(p.pPIS), "Alíquota do PIS (em percentual)");
  } else {
    g.GerarCampo(F::fcDecimal4, "R04", "qBCProd", 5, 16, cOpcional, D(p.qBCProd), "BC da CIDE");
    g.GerarCampo(F::fcDecimal4, "R05", "vAliqProd", 5, 15, cOpcional, D(p.vAliqProd), "Valor da alíquota (em reais)");
  }
  if (!fApenasTagsAplicacao) g.GerarCampo(F::fcDecimal2, "R06", "vPIS", 3, 15, cObrigatorio, D(p.vPIS), "Valor do PIS");
  g.GerarGrupo("/PISST");
}

void TCFeW::GerarCOFINSST(const TCOFINSST& c) {
  auto& g = fGerador;
  if (!(Positivo(c.vBC) || Positivo(c.pCOFINS) || Positivo(c.qBCProd) || Positivo(c.vAliqProd) || Positivo(c.vCOFINS)))
    return;
  g.GerarGrupo("COFINSST", "T01");
  if (!Positivo(c.qBCProd + c.vAliqProd)) {
    g.GerarCampo(F::fcDecimal2, "T02", "vBC", 3, 15, cOpcional, D(c.vBC), "Valor da BC do ICMS");
    g.GerarCampo(F::fcDecimal4, "T03", "pCOFINS", 5, 5, cOpcional, D(c.pCOFINS), "Alíquota da COFINS (em percentual)");
  } else {
    g.GerarCampo(F::fcDecimal4, "T04", "qBCProd", 4, 16, cOpcional, D(c.qBCProd), "BC da CIDE");
    g.GerarCampo(F::fcDecimal4, "T05", "vAliqProd", 4, 15, cOpcional, D(c.vAliqProd), "Valor da alíquota (em reais)");
  }
  if (!fApenasTagsAplicacao)
    g.GerarCampo(F::fcDecimal2, "T06", "vCOFINS", 1, 15, cOpcional, D(c.vCOFINS), "Valor do COFINS");
  g.GerarGrupo("/COFINSST");
}

void TCFeW::GerarISSQN(const TISSQN& i) {
  auto& g = fGerador;
  if (!(Positivo(i.vDeducISSQN) || Positivo(i.vBC) || Positivo(i.vAliq) || Positivo(i.vISSQN))) return;
  g.GerarGrupo("ISSQN", "U01");
  GerarElementos(g, kISSQNAteMunicipio, i, fApenasTagsAplicacao);
  if (!vero::documents::CodigoMunicipioValido(i.cMunFG)) g.AdicionarAlerta("U06", "cMunFG", "", "Conteúdo inválido");
  if (fOpcoes.ValidarListaServicos && !i.cListServ.empty() &&
      !vero::documents::ItemListaServicoValido(vero::rtl::StrToIntDef(vero::foundation::OnlyNumber(i.cListServ), 0)))
    g.AdicionarAlerta("U07", "cListServ", "", "Conteúdo inválido");
  GerarElementos(g, kISSQNDepoisMunicipio, i, fApenasTagsAplicacao);
  g.GerarGrupo("/ISSQN");
}

void TCFeW::GerarTotal() {
  auto& g = fGerador;
  const auto& t = fCFe.Total;
  const bool A = fApenasTagsAplicacao;
  g.GerarGrupo("total", "W01");
  if (!A) {
    const auto& i = t.ICMSTot;
    if (Positivo(i.vICMS) || Positivo(i.vProd) || Positivo(i.vDesc) || Positivo(i.vPIS) || Positivo(i.vCOFINS) ||
        Positivo(i.vPISST) || Positivo(i.vCOFINSST) || Positivo(i.vOutro)) {
      g.GerarGrupo("ICMSTot", "W02");
      GerarElementos(g, kICMSTot, i, A);
      g.GerarGrupo("/ICMSTot");
    }
    g.GerarCampo(F::fcDecimal2, "W11", "vCFe", 3, 15, cObrigatorio, D(t.vCFe), "Valor Total do CF-e");
    const auto& s = t.ISSQNtot;
    if (Positivo(s.vBC) || Positivo(s.vISS) || Positivo(s.vPIS) || Positivo(s.vCOFINS) || Positivo(s.vPISST) ||
        Positivo(s.vCOFINSST)) {
      g.GerarGrupo("ISSQNtot", "W12");
      GerarElementos(g, kISSQNtot, s, A);
      g.GerarGrupo("/ISSQNtot");
    }
  }
  const auto& d = t.DescAcrEntr;
  if (Positivo(d.vDescSubtot) || Positivo(d.vAcresSubtot)) {
    g.GerarGrupo("DescAcrEntr", "W19");
    g.GerarCampo(F::fcDecimal2, "W20", "vDescSubtot", 3, 15, cOpcional, D(d.vDescSubtot),
                 "Valor de Desconto sobre Subtotal");
    g.GerarCampo(F::fcDecimal2, "W21", "vAcresSubtot", 3, 15, cOpcional, D(d.vAcresSubtot),
                 "Valor de Acréscimo sobre Subtotal");
    g.GerarGrupo("/DescAcrEntr");
  }
  g.GerarCampo(F::fcDecimal2, "W22", "vCFeLei12741", 3, 15, cObrigatorio, D(t.vCFeLei12741),
               "Valor aproximado dos tributos do CFe-SAT – Lei 12741/12.");
  g.GerarGrupo("/total");
}

void TCFeW::GerarPgto() {
  auto& g = fGerador;
  g.GerarGrupo("pgto", "WA01");
  if (fCFe.Pagto.Count() > 10)
    g.AdicionarAlerta("WA02", "MP", "Grupo de informações sobre Pagamento do CFe",
                      std::string(cMaximoOcorrencias) + "10");
  for (const auto* mp : fCFe.Pagto) {
    g.GerarGrupo("MP", "WA02");
    g.GerarCampo(F::fcTexto, "WA03", "cMP", 2, 2, cOpcional, cnv::CodigoMPToStr(mp->cMP),
                 "Código do Meio de Pagamento");
    g.GerarCampo(F::fcDecimal2, "WA04", "vMP", 3, 15, cObrigatorio, D(mp->vMP), "Valor do Meio de Pagamento");
    g.GerarCampo(F::fcInteiro, "WA05", "cAdmC", 3, 3, cOpcional, mp->cAdmC,
                 "Credenciadora de cartão de débito ou crédito");
    if (VersaoAoMenos(900))
      g.GerarCampo(F::fcTexto, "WA07", "cAut", 1, 20, cOpcional, mp->cAut, "Número da Autorização");
    g.GerarGrupo("/MP");
  }
  if (!fApenasTagsAplicacao)
    g.GerarCampo(F::fcDecimal2, "WA06", "vTroco", 3, 15, cObrigatorio, D(fCFe.Pagto.vTroco), "Valor do troco");
  g.GerarGrupo("/pgto");
}

void TCFeW::GerarInfAdic() {
  auto& g = fGerador;
  const auto& ia = fCFe.InfAdic;
  if (Trim(ia.infCpl).empty() && ia.obsFisco.Count() == 0) return;
  g.GerarGrupo("infAdic", "Z01");
  const bool retirar = g.Opcoes().RetirarEspacos;
  g.Opcoes().RetirarEspacos = false;
  g.GerarCampo(F::fcTexto, "Z02", "infCpl", 1, 5000, cOpcional, ia.infCpl,
               "Informações complementares de interesse do Contribuinte");
  g.Opcoes().RetirarEspacos = retirar;
  if (!VersaoAoMenos(800) && !fApenasTagsAplicacao) GerarObservacoesFisco(g, ia.obsFisco, "Z03", "Z04", "Z05");
  g.GerarGrupo("/infAdic");
}

}  // namespace vero::documents::sat
