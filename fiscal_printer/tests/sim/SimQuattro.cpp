#include "fiscal_printer/tests/sim/SimQuattro.h"

#include <cstdio>

namespace vero::fiscal_printer::sim {

namespace {
constexpr char ESC = 0x1B;
}

TSimQuattro::TSimQuattro(const std::string& APorta) : TSimPorta(APorta) { Inicia(); }

TSimQuattro::~TSimQuattro() { Para(); }

void TSimQuattro::Proximas(const std::vector<std::string>& ARespostas) {
  std::lock_guard<std::mutex> l(fMutex);
  fProximas.assign(ARespostas.begin(), ARespostas.end());
}
void TSimQuattro::SetBlocos(const std::vector<std::string>& ABlocos) {
  std::lock_guard<std::mutex> l(fMutex);
  fBlocos.assign(ABlocos.begin(), ABlocos.end());
}
void TSimQuattro::SetResposta(const std::string& ACmd, const std::string& AResposta) {
  std::lock_guard<std::mutex> l(fMutex);
  fRespostas[ACmd] = AResposta;
}

std::string TSimQuattro::Monta(const std::string& APrefixo, size_t ATam, const std::vector<TCampo>& ACampos) {
  std::string r = APrefixo + std::string(ATam > APrefixo.size() ? ATam - APrefixo.size() : 0, ' ');
  for (const auto& c : ACampos) {
    if (r.size() < c.Pos - 1 + c.Texto.size()) r.resize(c.Pos - 1 + c.Texto.size(), ' ');
    r.replace(c.Pos - 1, c.Texto.size(), c.Texto);
  }
  return r + "}";
}


std::string TSimQuattro::Recusa(int ACodigo, const std::string& ATexto) {
  char cod[8];
  std::snprintf(cod, sizeof cod, "%3d", ACodigo);
  return ".-0001" + ATexto + cod + "}";
}

std::string TSimQuattro::Responde(const std::string& ACmd) {
  if (!fProximas.empty()) {
    std::string r = fProximas.front();
    fProximas.pop_front();
    return r;
  }
  if (auto it = fRespostas.find(ACmd); it != fRespostas.end()) return it->second;
  if (ACmd == "5604") return ".+0401.05}";
  if (ACmd == "23") return ".+0000}";
  // An idle printer: no document, not in payment, day open.
  if (ACmd == "28") return Monta(".+0000", 130, {{10, "!"}});
  if (ACmd == "5608") return ".+08NN}";
  if (ACmd == "5606") return ".+06N}";
  if (ACmd == "5605") return ".+05N}";
  if (ACmd == "41") return ".+0000}";
  if (ACmd == "++" || ACmd.rfind("5", 0) == 0 || ACmd.rfind("1", 0) == 0) {
    if (!fBlocos.empty()) {
      std::string r = fBlocos.front();
      fBlocos.pop_front();
      return r;
    }
  }
  // Cheque fields; the print command needs a bank, "S" and a layout.
  if (ACmd.rfind("59", 0) == 0 && ACmd.size() >= 4 && ACmd[2] == '0' && ACmd[3] >= '1' && ACmd[3] <= '8')
    return ".+0000}";
  if (ACmd.rfind("5909", 0) == 0) {
    const bool valido = ACmd.size() > 8 && ACmd[7] == 'S' &&
                        ACmd.find_first_not_of("0123456789", 8) == std::string::npos &&
                        ACmd.substr(4, 3).find_first_not_of("0123456789") == std::string::npos;
    return valido ? ".+0000}" : Recusa(93);
  }
  // Document and setting commands are taken as done.
  static const char* const kAceitos[] = {"01", "02", "03", "04", "05", "07", "08", "10", "11", "12",
                                         "13", "14", "15", "16", "17", "19", "21", "33", "35", "36", "37", "38", "57"};
  for (const char* c : kAceitos)
    if (ACmd.rfind(c, 0) == 0) return ".+0000}";
  return Recusa(77);
}

void TSimQuattro::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t ini = buf.find(std::string(1, ESC) + ".");
    if (ini == std::string::npos) break;
    const size_t fim = buf.find('}', ini + 2);
    if (fim == std::string::npos) break;
    const std::string cmd = buf.substr(ini + 2, fim - ini - 2);
    buf.erase(0, fim + 1);
    std::string r;
    {
      std::lock_guard<std::mutex> l(fMutex);
      Registra(cmd);
      r = Responde(cmd);
    }
    Escreve(r);
  }
}

}  // namespace vero::fiscal_printer::sim
