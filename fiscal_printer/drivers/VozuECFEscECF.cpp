// The ESC/ECF driver: creation, activation, registers, the information
// file, state, getters, tags and the hand-over to a maker's driver.

#include "fiscal_printer/drivers/VozuECFEscECF.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "fiscal_printer/drivers/VozuECFEscECFInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using interno::Dormir;
using vero::devices::TVozuHandShake;

// ---------------------------------------------------------------- field readers

namespace escecf {

namespace {
bool LeInteiro(const std::string& s, int64_t& v) {
  const std::string t = Trim(s);
  if (t.empty()) return false;
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return false;
  int64_t r = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    r = r * 10 + (t[i] - '0');
  }
  v = t[0] == '-' ? -r : r;
  return true;
}
}  // namespace

int64_t Inteiro(const std::string& ACampo) {
  if (Trim(ACampo).empty()) return 0;
  int64_t v = 0;
  if (!LeInteiro(ACampo, v)) throw EVozuECFErro("Campo numérico inválido na resposta do ECF: \"" + ACampo + "\"");
  return v;
}

int64_t InteiroOu(const std::string& ACampo, int64_t ADefault) {
  int64_t v = 0;
  return LeInteiro(ACampo, v) ? v : ADefault;
}

double Valor(const std::string& ACampo) { return std::round(static_cast<double>(Inteiro(ACampo))) / 100.0; }

double DataHora(const std::string& ATexto) {
  const auto num = [&](size_t p, size_t n) -> int {
    if (p + n > ATexto.size()) throw EVozuECFErro("Data inválida na resposta do ECF: \"" + ATexto + "\"");
    return static_cast<int>(Inteiro(ATexto.substr(p, n)));
  };
  TDateTime d = 0;
  if (!TryEncodeDate(num(4, 4), num(2, 2), num(0, 2), d))
    throw EVozuECFErro("Data inválida na resposta do ECF: \"" + ATexto + "\"");
  if (ATexto.size() >= 14) {
    TDateTime t = 0;
    if (!TryEncodeTime(num(8, 2), num(10, 2), num(12, 2), 0, t))
      throw EVozuECFErro("Hora inválida na resposta do ECF: \"" + ATexto + "\"");
    d += t;
  }
  return d;
}

}  // namespace escecf

using escecf::Inteiro;
using escecf::InteiroOu;

namespace {
std::string Maiusculas(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// ---------------------------------------------------------------- creation

TVozuECFEscECF::TVozuECFEscECF(TComponent* AOwner)
    : TVozuECFClass(AOwner),
      fComando(std::make_unique<TVozuECFEscECFComando>()),
      fResposta(std::make_unique<TVozuECFEscECFResposta>()),
      fProtocolo(std::make_unique<TVozuECFEscECFProtocolo>(*this)) {
  if (Device()) Device()->SetHandShake(TVozuHandShake::hsDTR_DSR);
  PaginaDeCodigo = 1252;
  ModeloStr = "EscECF";
  Colunas = 48;
  MFD = true;
  Termica = true;
  IdentificaConsumidorRodape = true;
  LimpaIdentificacao();
  fEmPagamento = false;
  Informacoes().Clear();
}

TVozuECFEscECF::~TVozuECFEscECF() = default;

void TVozuECFEscECF::LimpaIdentificacao() {
  fFabricante.clear();
  fSubModelo.clear();
  fNumECF.clear();
  fNumVersao.clear();
  fNumCRO.clear();
  fNumLoja.clear();
  fPAF.clear();
  fPortaSalva.clear();
  fDataHoraSB = 0;
}

bool TVozuECFEscECF::IsBematech() const { return Maiusculas(fFabricante).find("BEMATECH") != std::string::npos; }
bool TVozuECFEscECF::IsDaruma() const { return Maiusculas(fFabricante).find("DARUMA") != std::string::npos; }
bool TVozuECFEscECF::IsEpson() const { return Maiusculas(fFabricante).find("EPSON") != std::string::npos; }

const std::string& TVozuECFEscECF::Campo(size_t n) const {
  if (n < 1 || n > fResposta->Params.size())
    throw EVozuECFErro("Resposta do ECF com " + std::to_string(fResposta->Params.size()) + " campos; falta o campo " +
                       std::to_string(n));
  return fResposta->Params[n - 1];
}

// ---------------------------------------------------------------- link

std::string TVozuECFEscECF::EnviaComando_ECF(const std::string& cmd) { return fProtocolo->EnviaComando_ECF(cmd); }

bool TVozuECFEscECF::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) {
  return fProtocolo->VerificaFimLeitura(Retorno, TempoLimite);
}

void TVozuECFEscECF::Envia() { EnviaComando(""); }
void TVozuECFEscECF::EnviaRecord() { Envia(); }

std::string TVozuECFEscECF::RetornaInfoECF(const std::string& Registrador) {
  std::string reg = Registrador;
  if (reg.find('|') == std::string::npos) reg += "|0";
  fComando->SetCMD(26);
  fComando->AddParamString(reg);
  Envia();
  std::string r = fResposta->BRS;
  while (!r.empty() && r.back() == '|') r.pop_back();
  return r;
}

int32_t TVozuECFEscECF::Contador(const std::string& ARegistrador) {
  RetornaInfoECF(ARegistrador);
  return static_cast<int32_t>(Inteiro(Campo(2)));
}

std::string TVozuECFEscECF::Campo2(const std::string& ARegistrador) {
  RetornaInfoECF(ARegistrador);
  return Campo(2);
}

double TVozuECFEscECF::Valor2(const std::string& ARegistrador) {
  RetornaInfoECF(ARegistrador);
  return escecf::Valor(Campo(2));
}

void TVozuECFEscECF::Ativar() {
  LimpaIdentificacao();
  ModeloStr = "EscECF";
  MFD = true;
  Termica = true;
  Colunas = 48;
  MaxLinhasObservacao = 8;

  const bool hook = Device() && Device()->EhPortaHook();
  const bool ehDLL = dynamic_cast<TVozuECFEscECFProtocoloEpsonDLL*>(fProtocolo.get()) != nullptr;
  if (hook && !ehDLL) {
    fProtocolo.reset();
    fProtocolo = std::make_unique<TVozuECFEscECFProtocoloEpsonDLL>(*this);
  } else if (!hook && ehDLL) {
    fProtocolo.reset();
    fProtocolo = std::make_unique<TVozuECFEscECFProtocolo>(*this);
  }
  if (Ativo()) TVozuECFClass::Desativar();
  fProtocolo->Ativar();
  try {
    if (RetornaInfoECF("15|0").empty())
      throw EVozuECFNaoInicializado("Erro inicializando a impressora " + GetModeloStr());
    const auto campo = [&](size_t n) { return n <= fResposta->Params.size() ? fResposta->Params[n - 1] : ""; };
    if (fResposta->Params.size() < 14)
      throw EVozuECFNaoInicializado("Erro inicializando a impressora " + GetModeloStr());
    fFabricante = Trim(campo(1));
    fSubModelo = Trim(campo(2));
    fNumECF = Trim(campo(5));
    SetDecimaisPreco(static_cast<int32_t>(std::min<int64_t>(InteiroOu(campo(12), 2), 3)));
    SetDecimaisQtd(static_cast<int32_t>(std::min<int64_t>(InteiroOu(campo(13), 3), 3)));
    fNumVersao = Trim(campo(14));
    // The base class's own messages name the model by this field.
    ModeloStr = GetModeloStr();

    if (IsBematech()) {
      if (MaxLinhasBuffer == 0) MaxLinhasBuffer = 5;
      if (vero::foundation::CompararVersoes(fNumVersao, "01.00.02") >= 0) MaxLinhasObservacao = 20;
    } else if (IsEpson()) {
      PaginaDeCodigo = 850;
      Colunas = 57;
    } else if (IsDaruma()) {
      ControlePorta = false;
    }
    LerInfo();
  } catch (...) {
    try {
      TVozuECFClass::Desativar();
    } catch (...) {
    }
    throw;
  }
}

// ---------------------------------------------------------------- information file

std::string TVozuECFEscECF::ArqInfo() const {
  if (!NomeArqInfo.empty()) return NomeArqInfo;
  return vero::foundation::ApplicationPath() + "VozuECFEscECF" + vero::foundation::Poem_Zeros(fNumECF, 3) + ".txt";
}

void TVozuECFEscECF::LerInfo() {
  const std::string arq = ArqInfo();
  if (!std::filesystem::exists(arq)) return;
  Informacoes().LoadFromFile(arq);
  bool confere = false;
  try {
    if (auto* vb = Informacoes().FindCampo("VendaBruta")) {
      const int64_t gravado = Inteiro(vb->AsString());
      confere = gravado == static_cast<int64_t>(std::llround(GetVendaBruta() * 100));
    }
  } catch (const std::exception&) {
    confere = false;
  }
  if (!confere) Informacoes().Clear();
}

void TVozuECFEscECF::SalvarInfo(bool AForcar) {
  if (AForcar || !Informacoes().FindCampo("VendaBruta"))
    Informacoes().AddCampo("VendaBruta", IntToStr(std::llround(GetVendaBruta() * 100)));
  Informacoes().SaveToFile(ArqInfo());
}

// ---------------------------------------------------------------- getters

std::string TVozuECFEscECF::GetModeloStr() { return Trim(fFabricante).empty() ? "EscECF" : fFabricante; }

TDateTime TVozuECFEscECF::GetDataHora() { return escecf::DataHora(RetornaInfoECF("9")); }

std::string TVozuECFEscECF::GetNumCupom() {
  std::string r;
  for (int i = 0; i < 5 && r.empty(); ++i) {
    RetornaInfoECF("1|1");
    if (fResposta->Params.size() >= 2 && fResposta->Params[0] == "1") r = fResposta->Params[1];
  }
  return r;
}

std::string TVozuECFEscECF::GetNumECF() { return fNumECF; }

std::string TVozuECFEscECF::GetNumLoja() {
  if (!fNumLoja.empty()) return fNumLoja;
  if (IsBematech()) {
    RetornaInfoECF("99|5");
    fNumLoja = Campo(2);
  } else if (IsEpson()) {
    RetornaInfoECF("99|15");
    fNumLoja = Campo(10);
  } else if (IsDaruma()) {
    fNumLoja = RetornaInfoECF("200|129");
  }
  return fNumLoja;
}

std::string TVozuECFEscECF::GetNumSerie() { return RetornaInfoECF("15|4"); }
std::string TVozuECFEscECF::GetNumVersao() { return fNumVersao; }

double TVozuECFEscECF::GetSubTotal() {
  auto* i = Informacoes().FindCampo("SubTotal");
  return i ? escecf::Valor(i->AsString()) : 0;
}

double TVozuECFEscECF::GetTotalPago() {
  auto* pago = Informacoes().FindCampo("TotalPago");
  const double tp = pago ? escecf::Valor(pago->AsString()) : -1;
  if (tp >= 0) return tp;
  auto* apagar = Informacoes().FindCampo("TotalAPagar");
  const double ap = apagar ? escecf::Valor(apagar->AsString()) : 0;
  if (ap <= 0) return 0;
  return std::round((GetSubTotal() - ap) * 100) / 100;
}

std::string TVozuECFEscECF::GetNumReducoesZRestantes() { return Campo2("1|15"); }
std::string TVozuECFEscECF::GetCNPJ() { return RetornaInfoECF("15|8"); }
std::string TVozuECFEscECF::GetIE() { return RetornaInfoECF("15|9"); }
std::string TVozuECFEscECF::GetIM() { return RetornaInfoECF("15|10"); }

std::string TVozuECFEscECF::GetCliche() {
  const std::string a = RetornaInfoECF("15|15");
  const std::string b = RetornaInfoECF("15|16");
  return a + "\r\n" + b + "\r\n" + RetornaInfoECF("15|17");
}

std::string TVozuECFEscECF::GetUsuarioAtual() { return "1"; }

TDateTime TVozuECFEscECF::GetDataHoraSB() {
  if (fDataHoraSB == 0) fDataHoraSB = TVozuECFClass::GetDataHoraSB();
  return fDataHoraSB;
}

std::string TVozuECFEscECF::GetSubModeloECF() { return fSubModelo; }
std::string TVozuECFEscECF::GetPAF() { return fPAF; }

TDateTime TVozuECFEscECF::GetDataMovimento() {
  RetornaInfoECF("8");
  return escecf::DataHora(Campo(1).substr(0, 8));
}

double TVozuECFEscECF::GetGrandeTotal() { return escecf::Valor(RetornaInfoECF("4|1")); }

std::string TVozuECFEscECF::GetNumCRO() {
  if (fNumCRO.empty()) fNumCRO = Campo2("1|3");
  return fNumCRO;
}
std::string TVozuECFEscECF::GetNumCCF() { return Campo2("1|5"); }
std::string TVozuECFEscECF::GetNumGNF() { return Campo2("1|2"); }
std::string TVozuECFEscECF::GetNumGRG() { return Campo2("1|9"); }
std::string TVozuECFEscECF::GetNumCDC() { return Campo2("1|8"); }
std::string TVozuECFEscECF::GetNumCFC() { return Campo2("1|11"); }
std::string TVozuECFEscECF::GetNumGNFC() { return Campo2("1|10"); }
std::string TVozuECFEscECF::GetNumCRZ() { return Campo2("1|4"); }
std::string TVozuECFEscECF::GetNumCFD() { return Campo2("1|7"); }
std::string TVozuECFEscECF::GetNumNCN() { return Campo2("1|14"); }

double TVozuECFEscECF::GetVendaBruta() { return Valor2("4|2"); }
double TVozuECFEscECF::GetTotalTroco() { return Valor2("7|21"); }
double TVozuECFEscECF::GetTotalAcrescimos() { return Valor2("4|8"); }
double TVozuECFEscECF::GetTotalCancelamentos() { return Valor2("4|3"); }
double TVozuECFEscECF::GetTotalDescontos() { return Valor2("4|4"); }
double TVozuECFEscECF::GetTotalAcrescimosISSQN() { return Valor2("4|9"); }
double TVozuECFEscECF::GetTotalCancelamentosISSQN() { return Valor2("4|5"); }
double TVozuECFEscECF::GetTotalDescontosISSQN() { return Valor2("4|6"); }

double TVozuECFEscECF::GetTotalSubstituicaoTributaria() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("F");
}
double TVozuECFEscECF::GetTotalNaoTributado() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("N");
}
double TVozuECFEscECF::GetTotalIsencao() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("I");
}
double TVozuECFEscECF::GetTotalIsencaoISSQN() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("IS");
}
double TVozuECFEscECF::GetTotalNaoTributadoISSQN() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("NS");
}
double TVozuECFEscECF::GetTotalSubstituicaoTributariaISSQN() {
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("FS");
}

std::string TVozuECFEscECF::GetNumCOOInicial() {
  RetornaInfoECF("8");
  return Campo(3);
}

int32_t TVozuECFEscECF::GetNumUltimoItem() {
  if (IsEpson()) {
    RetornaInfoECF("99|03");
    return static_cast<int32_t>(Inteiro(Campo(1)));
  }
  auto* i = Informacoes().FindCampo("NumUltItem");
  return i ? static_cast<int32_t>(Inteiro(i->AsString())) : 0;
}

TVozuECFEstado TVozuECFEscECF::GetEstado() {
  using E = TVozuECFEstado;
  if (!Ativo()) {
    SetEstado(E::estNaoInicializada);
    return E::estNaoInicializada;
  }
  E estado = E::estDesconhecido;
  const int64_t codigo = InteiroOu(RetornaInfoECF("16|5"), -1);
  switch (codigo) {
    case 0: estado = E::estLivre; break;
    case 10: estado = E::estVenda; break;
    case 11: case 12: case 13: case 21: case 22: case 23: estado = E::estPagamento; break;
    case 20: estado = E::estNaoFiscal; break;
    case 30: case 31: case 32: estado = E::estRelatorio; break;
    default: break;
  }
  bool pronto = false;
  if (estado == E::estLivre && IsDaruma()) {
    const uint8_t situacao = fResposta->RET.Situacao;
    if (situacao & 0x10) {
      estado = E::estBloqueada;
      pronto = true;
    } else if (situacao & 0x20) {
      estado = E::estRequerZ;
      pronto = true;
    }
  }
  if (!pronto) {
    if (estado == E::estVenda && fEmPagamento) estado = E::estPagamento;
    if (estado == E::estDesconhecido || estado == E::estLivre) {
      if (Inteiro(RetornaInfoECF("16|4")) == 3) estado = E::estBloqueada;
    }
    if (estado == E::estLivre || estado == E::estBloqueada) {
      RetornaInfoECF("8");
      const int64_t f2 = Inteiro(Campo(2));
      if (f2 == 2) {
        estado = E::estRequerZ;
        if (IsBematech()) {
          RetornaInfoECF("99|10");
          if (Inteiro(Campo(1)) & 0x08) estado = E::estBloqueada;
        }
      } else if (estado == E::estBloqueada && f2 == 0 && IsEpson()) {
        RetornaInfoECF("99|21");
        if (fResposta->Params.size() > 11 && fResposta->Params[11] == "S") estado = E::estRequerZ;
      } else if (estado == E::estBloqueada && f2 < 2) {
        estado = E::estLivre;
      }
    }
  }
  SetEstado(estado);
  return estado;
}

bool TVozuECFEscECF::GetGavetaAberta() { return RetornaInfoECF("16|1") == "1"; }
bool TVozuECFEscECF::GetPoucoPapel() { return RetornaInfoECF("16|2") > "0"; }

bool TVozuECFEscECF::GetHorarioVerao() {
  const std::string r = RetornaInfoECF("9");
  return !r.empty() && std::toupper(static_cast<unsigned char>(r.back())) == 'V';
}

bool TVozuECFEscECF::GetParamDescontoISSQN() { return true; }

TVozuECFTipoDocumento TVozuECFEscECF::GetTipoUltimoDocumento() {
  if (!IsEpson()) return TVozuECFClass::GetTipoUltimoDocumento();
  using D = TVozuECFTipoDocumento;
  struct TMapa {
    int Codigo;
    D Doc;
  };
  static constexpr TMapa kMapa[] = {
      {1, D::docCF},           {2, D::docRZ},       {3, D::docLX},
      {5, D::docLMF},          {22, D::docCupomAdicional}, {23, D::docCFCancelamento},
      {24, D::docCNF},         {25, D::docCNFCancelamento}, {26, D::docEstornoPagto},
      {27, D::docCCD},         {28, D::docEstornoCCD},     {29, D::docRG},
  };
  RetornaInfoECF("99|09");
  const int64_t c = InteiroOu(Campo(1), -1);
  for (const auto& m : kMapa)
    if (m.Codigo == c) return m.Doc;
  return D::docNenhum;
}

void TVozuECFEscECF::IdentificaOperador(const std::string& Nome) {
  const std::string nome = Nome.substr(0, 20);
  std::string atual;
  if (IsBematech()) {
    RetornaInfoECF("99|05");
    atual = Campo(3);
  } else if (IsDaruma()) {
    atual = RetornaInfoECF("130");
  } else if (IsEpson()) {
    atual = RetornaInfoECF("99|17");
  }
  if (atual == nome) return;
  fComando->SetCMD(154);
  fComando->AddParamString(nome);
  Envia();
}

// ---------------------------------------------------------------- tags

std::string TVozuECFEscECF::TraduzirTag(const std::string& ATag) {
  if (IsBematech()) return BematechTraduzirTag(ATag);
  if (IsDaruma()) return DarumaTraduzirTag(ATag);
  if (IsEpson()) return EpsonTraduzirTag(ATag, *this, fTagsEpson);
  return TVozuECFClass::TraduzirTag(ATag);
}

std::string TVozuECFEscECF::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  std::string r;
  if (IsBematech())
    r = BematechTraduzirTagBloco(ATag, Conteudo, *this);
  else if (IsDaruma())
    r = DarumaTraduzirTagBloco(ATag, Conteudo, *this);
  else if (IsEpson())
    r = EpsonTraduzirTagBloco(ATag, Conteudo, *this, true);
  else
    r = TVozuECFClass::TraduzirTagBloco(ATag, Conteudo);
  if (IsDaruma()) return r;
  const char ESC = 0x1B;
  std::string s;
  s.reserve(r.size() * 2);
  for (const char c : r) {
    if (c == '\0' || c == '\n' || (c == '\r' && IsEpson())) s += ESC;
    s += c;
  }
  return s;
}

// ---------------------------------------------------------------- maker's driver

std::unique_ptr<TVozuECFClass> TVozuECFEscECF::CriaECFFabricante() {
  fPortaSalva.clear();
  std::unique_ptr<TVozuECFClass> d;
  auto* dev = Device();
  // Creating a driver resets the shared device's line settings, so they
  // are kept for every maker and put back afterwards.
  if (dev && (IsBematech() || IsDaruma() || IsEpson())) fPortaSalva = dev->Porta() + ":" + dev->GetParamsString();
  if (IsBematech()) {
    d = std::make_unique<TVozuECFBematech>(Owner());
  } else if (IsDaruma()) {
    d = std::make_unique<TVozuECFDaruma>(Owner());
    if (dev) dev->SetBaud(115200);
  } else if (IsEpson()) {
    d = std::make_unique<TVozuECFEpson>(Owner());
    if (dev) {
      dev->Desativar();
      dev->SetPorta("USB");
      dev->SetBaud(115200);
    }
  }
  if (d) {
    d->PathDLL = PathDLL;
    d->ArqLOG = ArqLOG;
  }
  return d;
}

void TVozuECFEscECF::LiberaECFFabricante(std::unique_ptr<TVozuECFClass>& ADelegado) {
  ADelegado.reset();
  if (!fPortaSalva.empty()) {
    auto* dev = Device();
    if (dev) {
      if (dev->Ativo()) dev->Desativar();
      const size_t p = fPortaSalva.find(':');
      dev->SetPorta(fPortaSalva.substr(0, p));
      dev->SetParamsString(p == std::string::npos ? "" : fPortaSalva.substr(p + 1));
    }
    fPortaSalva.clear();
  }
  Ativar();
}

void TVozuECFEscECF::Delega(const std::function<void(TVozuECFClass&)>& AOperacao, const std::function<void()>& ABase) {
  const std::string fabricante = fFabricante;
  if (!IsBematech() && !IsDaruma() && !IsEpson()) {
    ABase();
    return;
  }
  TVozuECFClass::Desativar();
  std::unique_ptr<TVozuECFClass> d;
  try {
    d = CriaECFFabricante();
    AOperacao(*d);
  } catch (...) {
    try {
      LiberaECFFabricante(d);
    } catch (...) {
    }
    throw;
  }
  LiberaECFFabricante(d);
}

void TVozuECFEscECF::LeituraMFDSerial(TDateTime, TDateTime, TStringList&, TVozuECFTipoDocumentoSet) {
  ErroNaoImplementado("LeituraMFDSerial");
}
void TVozuECFEscECF::LeituraMFDSerial(int32_t, int32_t, TStringList&, TVozuECFTipoDocumentoSet) {
  ErroNaoImplementado("LeituraMFDSerial");
}

void TVozuECFEscECF::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet Documentos) {
  Delega([&](TVozuECFClass& d) { d.EspelhoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos); },
         [&] { TVozuECFClass::EspelhoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos); });
}
void TVozuECFEscECF::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet Documentos) {
  Delega([&](TVozuECFClass& d) { d.EspelhoMFD_DLL(COOInicial, COOFinal, NomeArquivo, Documentos); },
         [&] { TVozuECFClass::EspelhoMFD_DLL(COOInicial, COOFinal, NomeArquivo, Documentos); });
}
void TVozuECFEscECF::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade) {
  Delega([&](TVozuECFClass& d) { d.ArquivoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade); },
         [&] { TVozuECFClass::ArquivoMFD_DLL(DataInicial, DataFinal, NomeArquivo, Documentos, Finalidade); });
}
void TVozuECFEscECF::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                                    int32_t TipoContador) {
  Delega(
      [&](TVozuECFClass& d) {
        d.ArquivoMFD_DLL(ContInicial, ContFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
      },
      [&] {
        TVozuECFClass::ArquivoMFD_DLL(ContInicial, ContFinal, NomeArquivo, Documentos, Finalidade, TipoContador);
      });
}
void TVozuECFEscECF::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  Delega([&](TVozuECFClass& d) { d.ArquivoMF_Binario_DLL(NomeArquivo); },
         [&] { TVozuECFClass::ArquivoMF_Binario_DLL(NomeArquivo); });
}
void TVozuECFEscECF::ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo,
                                            const std::string& StrInicial, const std::string& StrFinal) {
  Delega([&](TVozuECFClass& d) { d.ArquivoMFD_Binario_DLL(TipoDownload, NomeArquivo, StrInicial, StrFinal); },
         [&] { TVozuECFClass::ArquivoMFD_Binario_DLL(TipoDownload, NomeArquivo, StrInicial, StrFinal); });
}
void TVozuECFEscECF::PafMf_GerarCat52(TDateTime DataInicial, TDateTime DataFinal, const std::string& DirArquivos,
                                      const std::string& NumeroSerie) {
  std::string serie = NumeroSerie;
  if ((IsBematech() || IsDaruma() || IsEpson()) && serie.empty()) serie = GetNumSerie();
  Delega([&](TVozuECFClass& d) { d.PafMf_GerarCat52(DataInicial, DataFinal, DirArquivos, serie); },
         [&] { TVozuECFClass::PafMf_GerarCat52(DataInicial, DataFinal, DirArquivos, NumeroSerie); });
}

std::unique_ptr<TVozuECFClass> CriarECFEscECF(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFEscECF>(AOwner);
}

}  // namespace vero::fiscal_printer
