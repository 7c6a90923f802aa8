// The Epson driver's registers: three cached register blocks, the
// identification block, the state word and the single-value queries.

#include <algorithm>
#include <cmath>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

int Digitos(const std::string& s, size_t i, size_t n) {
  if (s.size() < i + n || s.substr(i, n).find_first_not_of("0123456789") != std::string::npos)
    throw EVozuECFErro("Data/Hora inválida na resposta: \"" + s + "\"");
  return std::stoi(s.substr(i, n));
}

// "ddmmyyyy" and "hhnnss"; an all-zero date is no date.
TDateTime DataHoraEpson(const std::string& AData, const std::string& AHora) {
  if (AData.find_first_not_of('0') == std::string::npos && !AData.empty()) return 0;
  TDateTime r = 0;
  const int h = AHora.empty() ? 0 : Digitos(AHora, 0, 2), n = AHora.empty() ? 0 : Digitos(AHora, 2, 2),
            s = AHora.empty() ? 0 : Digitos(AHora, 4, 2);
  if (!TryEncodeDateTime(Digitos(AData, 4, 4), Digitos(AData, 2, 2), Digitos(AData, 0, 2), h, n, s, 0, r))
    throw EVozuECFErro("Data/Hora inválida na resposta: \"" + AData + " " + AHora + "\"");
  return r;
}

}  // namespace

void TVozuECFEpson::Prepara(const std::string& ACodigo, const std::string& AExtensao) {
  EpsonComando.SetComando(ACodigo);
  EpsonComando.SetExtensao(AExtensao);
}

std::string TVozuECFEpson::Campo(size_t AIndice) const {
  // A short answer is a fault, not an empty register.
  if (AIndice >= EpsonResposta.Params.size())
    throw EVozuECFErro("Resposta Incompleta: campo " + std::to_string(AIndice) + " ausente");
  return EpsonResposta.Params[AIndice];
}

// A field that is empty or no number reads 0.
int64_t TVozuECFEpson::NumeroCampo(size_t AIndice) const {
  const std::string t = Trim(Campo(AIndice));
  const bool negativo = !t.empty() && t[0] == '-';
  const std::string n = negativo ? t.substr(1) : t;
  if (n.empty() || n.size() > 18 || n.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int64_t v = std::stoll(n);
  return negativo ? -v : v;
}

void TVozuECFEpson::Informa(const std::string& ANome, size_t AIndice) {
  if (AIndice < EpsonResposta.Params.size()) Informacoes().AddCampo(ANome, EpsonResposta.Params[AIndice]);
}

void TVozuECFEpson::ZeraCache(bool ALimpaInformacoes) {
  CacheRet0906.clear();
  CacheRet0907.clear();
  CacheRet080A.clear();
  if (ALimpaInformacoes) Informacoes().Clear();
}

std::string TVozuECFEpson::Bloco(const std::string& ACodigo, std::string& ACache) {
  if (ACache.empty()) {
    Prepara(ACodigo);
    Envia();
    ACache = EpsonResposta.Resposta();
  }
  return ACache;
}
std::string TVozuECFEpson::GetRet0906() { return Bloco("0906", CacheRet0906); }
std::string TVozuECFEpson::GetRet0907() { return Bloco("0907", CacheRet0907); }
std::string TVozuECFEpson::GetRet080A() { return Bloco("080A", CacheRet080A); }

std::string TVozuECFEpson::CampoBloco(const std::string& ACodigo, std::string& ACache, size_t AIndice) {
  EpsonResposta.SetResposta(Bloco(ACodigo, ACache));
  if (AIndice >= EpsonResposta.Params.size())
    throw EVozuECFErro("Resposta Incompleta: campo " + std::to_string(AIndice) + " ausente no comando " + ACodigo);
  return EpsonResposta.Params[AIndice];
}

double TVozuECFEpson::ValorBloco(size_t AIndice) {
  CampoBloco("0906", CacheRet0906, AIndice);
  // Cents to money.
  return static_cast<double>(NumeroCampo(AIndice)) / 100.0;
}

std::string TVozuECFEpson::Campo0(const std::string& ACodigo) {
  Prepara(ACodigo);
  Envia();
  if (EpsonResposta.Params.empty()) throw EVozuECFErro("Resposta Incompleta: campo 0 ausente no comando " + ACodigo);
  return EpsonResposta.Params[0];
}

std::string TVozuECFEpson::GetRet0402(int32_t Indice) {
  Prepara("0402");
  Envia();
  const auto& p = EpsonResposta.Params;
  std::string r;
  if (!p.empty()) r = p[static_cast<size_t>(std::clamp<int32_t>(Indice, 0, static_cast<int32_t>(p.size()) - 1))];
  CacheSubModelo = p.size() > 3 ? p[3] : "";
  CacheNumVersao = p.size() > 5 ? p[5] : "";
  return r;
}
std::string TVozuECFEpson::GetNumSerie() { return GetRet0402(0); }
std::string TVozuECFEpson::GetNumSerieMFD() { return GetRet0402(1); }
std::string TVozuECFEpson::GetSubModeloECF() {
  if (CacheSubModelo.empty()) GetRet0402(0);
  return CacheSubModelo;
}
std::string TVozuECFEpson::GetNumVersao() {
  if (CacheNumVersao.empty()) GetNumSerie();
  return CacheNumVersao;
}

std::string TVozuECFEpson::GetNumLoja() {
  if (CacheNumLoja.empty()) {
    Prepara("0507");
    Envia();
    const std::string cliche = Trim(Campo(0)), cnpj = Trim(Campo(5)), ie = Trim(Campo(6)), im = Trim(Campo(7)),
                      ecf = Campo(8), loja = vero::foundation::OnlyNumber(Campo(9)), usuario = Trim(Campo(11));
    CacheCliche = cliche;
    CacheCNPJ = cnpj;
    CacheIE = ie;
    CacheIM = im;
    CacheNumECF = ecf;
    CacheUsuarioAtual = usuario;
    CacheNumLoja = loja;
  }
  return CacheNumLoja;
}
std::string TVozuECFEpson::GetNumECF() {
  if (CacheNumECF.empty()) GetNumLoja();
  return CacheNumECF;
}
std::string TVozuECFEpson::GetCNPJ() {
  if (CacheCNPJ.empty()) GetNumLoja();
  return CacheCNPJ;
}
std::string TVozuECFEpson::GetIE() {
  if (CacheIE.empty()) GetNumLoja();
  return CacheIE;
}
std::string TVozuECFEpson::GetIM() {
  if (CacheIM.empty()) GetNumLoja();
  return CacheIM;
}
std::string TVozuECFEpson::GetCliche() {
  if (CacheCliche.empty()) GetNumLoja();
  return CacheCliche;
}
std::string TVozuECFEpson::GetUsuarioAtual() {
  if (CacheUsuarioAtual.empty()) GetNumLoja();
  return CacheUsuarioAtual;
}

std::string TVozuECFEpson::GetNumCupom() { return CampoBloco("0907", CacheRet0907, 0); }
std::string TVozuECFEpson::GetNumCRZ() { return CampoBloco("0907", CacheRet0907, 1); }
std::string TVozuECFEpson::GetNumCRO() { return CampoBloco("0907", CacheRet0907, 2); }
std::string TVozuECFEpson::GetNumGNF() { return CampoBloco("0907", CacheRet0907, 3); }
std::string TVozuECFEpson::GetNumCDC() { return CampoBloco("0907", CacheRet0907, 4); }
std::string TVozuECFEpson::GetNumGNFC() { return CampoBloco("0907", CacheRet0907, 5); }
std::string TVozuECFEpson::GetNumGRG() { return CampoBloco("0907", CacheRet0907, 6); }
std::string TVozuECFEpson::GetNumCCF() { return CampoBloco("0907", CacheRet0907, 7); }
std::string TVozuECFEpson::GetNumCFC() { return CampoBloco("0907", CacheRet0907, 8); }
std::string TVozuECFEpson::GetNumCFD() { return CampoBloco("0907", CacheRet0907, 9); }
std::string TVozuECFEpson::GetNumNCN() { return CampoBloco("0907", CacheRet0907, 11); }

TDateTime TVozuECFEpson::GetDataMovimento() {
  const std::string d = CampoBloco("080A", CacheRet080A, 0);
  return DataHoraEpson(d, CampoBloco("080A", CacheRet080A, 1));
}
TDateTime TVozuECFEpson::GetDataHoraUltimaReducaoZ() {
  const std::string d = CampoBloco("080A", CacheRet080A, 2);
  return DataHoraEpson(d, CampoBloco("080A", CacheRet080A, 3));
}
std::string TVozuECFEpson::GetNumCOOInicial() { return CampoBloco("080A", CacheRet080A, 4); }
std::string TVozuECFEpson::GetNumReducoesZRestantes() { return CampoBloco("080A", CacheRet080A, 7); }

double TVozuECFEpson::GetGrandeTotal() { return ValorBloco(0); }
double TVozuECFEpson::GetVendaBruta() { return ValorBloco(1); }
double TVozuECFEpson::GetTotalCancelamentos() { return ValorBloco(2); }
double TVozuECFEpson::GetTotalDescontos() { return ValorBloco(3); }
double TVozuECFEpson::GetTotalCancelamentosISSQN() { return ValorBloco(5); }
double TVozuECFEpson::GetTotalDescontosISSQN() { return ValorBloco(6); }
double TVozuECFEpson::GetTotalAcrescimos() { return ValorBloco(8); }
double TVozuECFEpson::GetTotalAcrescimosISSQN() { return ValorBloco(9); }
double TVozuECFEpson::GetTotalCancelamentosOPNF() { return ValorBloco(11); }
double TVozuECFEpson::GetTotalDescontosOPNF() { return ValorBloco(12); }
double TVozuECFEpson::GetTotalAcrescimosOPNF() { return ValorBloco(13); }
double TVozuECFEpson::GetTotalTroco() { return ValorBloco(14); }
double TVozuECFEpson::GetTotalSubstituicaoTributaria() { return ValorBloco(15); }
double TVozuECFEpson::GetTotalIsencao() { return ValorBloco(16); }
double TVozuECFEpson::GetTotalNaoTributado() { return ValorBloco(17); }
double TVozuECFEpson::GetTotalSubstituicaoTributariaISSQN() { return ValorBloco(18); }
double TVozuECFEpson::GetTotalIsencaoISSQN() { return ValorBloco(19); }
double TVozuECFEpson::GetTotalNaoTributadoISSQN() { return ValorBloco(20); }

TDateTime TVozuECFEpson::GetDataHora() {
  const std::string d = Campo0("0502");
  const std::string h = Campo(1);
  const TDateTime r = DataHoraEpson(d, h);
  if (r == 0) throw EVozuECFErro("Data/Hora inválida na resposta: \"" + d + " " + h + "\"");
  return r;
}
bool TVozuECFEpson::GetGavetaAberta() { return Campo0("0708") == "S"; }
bool TVozuECFEpson::GetHorarioVerao() { return Campo0("0511") == "S"; }
bool TVozuECFEpson::GetParamDescontoISSQN() { return Campo0("0513") == "S"; }
bool TVozuECFEpson::GetPoucoPapel() {
  Prepara("0001");
  Envia();
  return (EpsonResposta.StatusImpressora & 0x05) != 0;
}

int32_t TVozuECFEpson::GetNumUltimoItem() {
  int32_t r = 0;
  try {
    Prepara("0903");
    Envia();
    r = static_cast<int32_t>(NumeroCampo(0));
  } catch (const std::exception& e) {
    if (!ContainsText(e.what(), "0102")) throw;
    return 0;
  }
  Informacoes().AddCampo("NumUltItem", std::to_string(r));
  return r;
}

double TVozuECFEpson::GetSubTotal() {
  if (const auto* i = Informacoes().FindCampo("SubTotal")) {
    try {
      return static_cast<double>(std::stoll(Trim(i->AsString()))) / 100.0;
    } catch (const std::exception&) {
      // an unreadable value is asked again
    }
  }
  try {
    Prepara(Estado() == TVozuECFEstado::estNaoFiscal ? "0E03" : "0A03");
    Envia();
  } catch (const std::exception&) {
    if (EpsonResposta.Retorno == "0102" || EpsonResposta.Retorno == "0A13") return 0;
    throw;
  }
  Informa("SubTotal", 0);
  return ValorCampo(0);
}

double TVozuECFEpson::GetTotalPago() {
  try {
    Prepara(Estado() == TVozuECFEstado::estNaoFiscal ? "0E0B" : "0A0A");
    Envia();
  } catch (const std::exception&) {
    if (EpsonResposta.Retorno == "0102" || EpsonResposta.Retorno == "0202") return TotalPagoAcumulado;
    throw;
  }
  return ValorCampo(2);
}

TDateTime TVozuECFEpson::GetDataHoraSB() {
  TDateTime r = TVozuECFClass::GetDataHoraSB();
  try {
    GetRet0402(8);
    r = DataHoraEpson(Campo(8), "");
  } catch (const std::exception&) {
    // keeps the inherited value
  }
  return r;
}

TVozuECFTipoDocumento TVozuECFEpson::GetTipoUltimoDocumento() {
  Campo0("0908");
  switch (NumeroCampo(0)) {
    case 1: return TVozuECFTipoDocumento::docCF;
    case 2: return TVozuECFTipoDocumento::docRZ;
    case 3: return TVozuECFTipoDocumento::docLX;
    case 5: return TVozuECFTipoDocumento::docLMF;
    case 14: case 29: return TVozuECFTipoDocumento::docRG;
    case 22: return TVozuECFTipoDocumento::docCupomAdicional;
    case 23: return TVozuECFTipoDocumento::docCFCancelamento;
    case 24: return TVozuECFTipoDocumento::docCNF;
    case 25: return TVozuECFTipoDocumento::docCNFCancelamento;
    case 26: return TVozuECFTipoDocumento::docEstornoPagto;
    case 27: return TVozuECFTipoDocumento::docCCD;
    case 28: return TVozuECFTipoDocumento::docEstornoCCD;
    default: return TVozuECFTipoDocumento::docNenhum;
  }
}

std::string TVozuECFEpson::GetPAF() {
  return vero::foundation::PadRight(MD5PAF, 42) + "|" + vero::foundation::PadRight(NomePAF, 42);
}

void TVozuECFEpson::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  MD5PAF = MD5.substr(0, 42);
  NomePAF = NomeVersao.substr(0, 42);
}

void TVozuECFEpson::EnviaLinhasPAF() {
  if (MD5PAF.empty() && NomePAF.empty()) return;
  try {
    Prepara("0A23");
    EpsonComando.AddParamString(MD5PAF);
    EpsonComando.AddParamString(NomePAF);
    Envia();
  } catch (const std::exception&) {
    // the lines are a courtesy of the closing; the document still closes
  }
}

TVozuECFEstado TVozuECFEpson::GetEstado() {
  SetEstado(TVozuECFEstado::estNaoInicializada);
  if (!Ativo()) return Estado();
  SetEstado(TVozuECFEstado::estDesconhecido);
  try {
    Prepara("0810");
    Envia();
  } catch (const std::exception& e) {
    if (ContainsText(e.what(), "0106")) return Estado();  // technical intervention
    throw;
  }
  const int32_t fiscal = EpsonResposta.StatusFiscal;
  if ((fiscal & 0xC000) != 0xC000) return Estado();
  const std::string modo = Campo(0);
  TVozuECFEstado r = TVozuECFEstado::estDesconhecido;
  switch (fiscal & 0x0F) {
    case 0x1: {
      Prepara("0A0A");
      Envia();
      r = (Subtotalizado || Campo(10) >= "2") ? TVozuECFEstado::estPagamento : TVozuECFEstado::estVenda;
      break;
    }
    case 0x8: r = TVozuECFEstado::estNaoFiscal; break;
    case 0x2: case 0x3: case 0x4: r = TVozuECFEstado::estRelatorio; break;
    default:
      if (modo == "2") r = TVozuECFEstado::estBloqueada;
      else if (modo == "4") r = TVozuECFEstado::estRequerZ;
      else if (modo == "3") r = TVozuECFEstado::estRequerX;
      else if ((fiscal & 0x0F) == 0) r = TVozuECFEstado::estLivre;
  }
  SetEstado(r);
  return r;
}

}  // namespace vero::fiscal_printer
