#include "devices/barcode_reader/VozuLCB.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::devices {

TVozuLCB::TVozuLCB(vero::rtl::TComponent* AOwner, vero::rtl::EventLoop& ALoop) : vero::rtl::TComponent(AOwner) {
  fDevice = std::make_unique<TVozuDevice>();
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("COM1");
  fDevice->SetTimeOut(1);
  fTimer = std::make_unique<vero::rtl::TTimer>(nullptr, ALoop);
  fTimer->SetEnabled(false);
  fTimer->SetInterval(unsigned(fIntervalo));
  fTimer->SetOnTimer([this](vero::rtl::TComponent*) { LerPortaSerial(); });
}

TVozuLCB::~TVozuLCB() {
  try {
    Desativar();
  } catch (...) {
    // A port that went away must not stop the clean-up.
  }
  fTimer->SetEnabled(false);
}

void TVozuLCB::Ativar() {
  if (fAtivo) return;
  const bool teclado = vero::rtl::StartsStr("TECLADO", vero::rtl::UpperCase(Porta()));
  if (!teclado) {
    if (!fDevice->EhPortaSerial())
      throw vero::rtl::Exception(
          "O VozuLCB foi projetado para Leitores de\n Código de Barras ligados a Portas Seriais.");
    fDevice->Ativar();
  }
  if (fIntervalo == 0) fIntervalo = 200;
  fTimer->SetInterval(unsigned(fIntervalo > 0 ? fIntervalo : 0));
  fTimer->SetEnabled(true);
  fAtivo = true;
}

void TVozuLCB::Desativar() {
  if (!fAtivo) return;
  fDevice->Desativar();
  fTimer->SetEnabled(false);
  fAtivo = false;
}

void TVozuLCB::SetIntervalo(int32_t AValue) {
  fTimer->SetInterval(AValue > 0 ? unsigned(AValue) : 0u);
  fIntervalo = AValue > 0 ? int32_t(fTimer->Interval()) : AValue;
  fTimer->SetEnabled(fAtivo && fIntervalo > 0);
}

void TVozuLCB::SetPrefixoAExcluir(const std::string& AValue) {
  fPrefixoAExcluir = AValue;
  fPrefixoAExcluirTraduzido = vero::foundation::TraduzComando(AValue);
}

void TVozuLCB::SetSufixo(const std::string& AValue) {
  fSufixo = AValue.empty() ? " " : AValue;
  fSufixoTraduzido = vero::foundation::TraduzComando(AValue);
}

void TVozuLCB::SetUsarFila(bool AValue) {
  if (AValue) {
    if (fSufixo.empty()) throw vero::rtl::Exception("É necessário definir um Sufixo \r\npara manipular Filas... Ex: #13");
    if (FilaMaxItens == 0) FilaMaxItens = 100;
  } else {
    fFila.clear();
  }
  fUsarFila = AValue;
}

void TVozuLCB::VerificarAtivo() const {
  if (!fAtivo) throw vero::rtl::Exception("Componente VozuLCB não está ATIVO");
}

void TVozuLCB::EnviarString(const std::string& AString) {
  VerificarAtivo();
  fDevice->Limpar();
  fDevice->EnviaString(AString);
}

std::string TVozuLCB::LerString() {
  VerificarAtivo();
  return fDevice->LeString(200);
}

void TVozuLCB::IncluirNaFila(const std::string& ALeitura) {
  // Trimmed down to the capacity, so a lowered capacity holds too.
  if (FilaMaxItens > 0)
    while (int32_t(fFila.size()) >= FilaMaxItens) fFila.pop_front();
  fFila.push_back(ALeitura);
}

void TVozuLCB::TratarCodigoLido(const std::string& ALeitura) {
  fUltimoCodigo = ALeitura;
  const std::string& pre = fPrefixoAExcluirTraduzido;
  if (!pre.empty() && vero::rtl::StartsStr(pre, fUltimoCodigo)) fUltimoCodigo.erase(0, pre.size());
  const std::string& suf = fSufixoTraduzido;
  if (ExcluirSufixo && !suf.empty() && vero::rtl::EndsStr(suf, fUltimoCodigo))
    fUltimoCodigo.resize(fUltimoCodigo.size() - suf.size());
}

std::string TVozuLCB::LerFila() {
  if (fFila.empty()) return "";
  const std::string leitura = fFila.front();
  fFila.pop_front();
  TratarCodigoLido(leitura);
  if (OnLeFila) OnLeFila(*this);
  return fUltimoCodigo;
}

void TVozuLCB::LerPortaSerial() {
  TSerialPort& serial = fDevice->Serial();
  if (!serial.InstanceActive() || serial.WaitingDataEx() < 1) return;
  std::string r;
  if (!fSufixoTraduzido.empty()) {
    const bool levanta = serial.RaiseExcept;
    serial.RaiseExcept = false;
    r = serial.RecvTerminated(200, fSufixoTraduzido);
    serial.RaiseExcept = levanta;
    if (!r.empty()) r += fSufixoTraduzido;
  } else {
    const bool levanta = serial.RaiseExcept;
    serial.RaiseExcept = false;
    r = serial.RecvPacket(200);
    serial.RaiseExcept = levanta;
  }
  if (r.empty()) return;
  fUltimaLeitura = r;
  if (!PrefixoAIncluir.empty()) {
    r = PrefixoAIncluir + r;
    PrefixoAIncluir.clear();
  }
  if (fUsarFila) IncluirNaFila(r);
  TratarCodigoLido(r);
  if (OnLeCodigo) OnLeCodigo(*this);
}

}  // namespace vero::devices
