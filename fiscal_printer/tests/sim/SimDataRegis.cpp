#include "fiscal_printer/tests/sim/SimDataRegis.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char EOT = 4, ACK = 6, BS = 8, CR = 13, SUB = 26;
constexpr unsigned char INICIO = 254;

int64_t Num(const std::string& s) {
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw std::invalid_argument("not a number: " + s);
    v = v * 10 + (c - '0');
  }
  return v;
}

// Puts ATexto at 1-based APos of AReg, growing it with blanks.
void Poe(std::string& AReg, size_t APos, const std::string& ATexto) {
  if (AReg.size() < APos - 1 + ATexto.size()) AReg.resize(APos - 1 + ATexto.size(), ' ');
  AReg.replace(APos - 1, ATexto.size(), ATexto);
}

// The model's error codes in the printer's return letters.
char Letra(int e) {
  switch (e) {
    case ERR_OK: return 'K';
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return 'T';
    case ERR_DESCONTO_MAIOR: case ERR_DESCONTO_ITEM_MAIOR: return 'D';
    case ERR_ITEM_NAO_EXISTE: return 'b';
    case ERR_FPG_NAO_PROGRAMADA: return 'n';
    case ERR_AGUARDANDO_RZ: return 'R';
    case ERR_COMANDO_INVALIDO: return 'I';
    default: return 'N';
  }
}

}  // namespace

TSimDataRegis::TSimDataRegis(const std::string& APorta, const std::string& AVersao)
    : TSimPorta(APorta), fVersao(AVersao) {
  Inicia();
}

TSimDataRegis::~TSimDataRegis() { Para(); }

bool TSimDataRegis::V34() const {
  const std::string f = fVersao.substr(fVersao.size() - 2);
  return f == "03" || f == "04";
}
bool TSimDataRegis::V56() const {
  const std::string f = fVersao.substr(fVersao.size() - 2);
  return f == "05" || f == "06";
}

void TSimDataRegis::Falhar(TFalhaDR AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimDataRegis::ErroNoProximo(char ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = ACodigo;
}
void TSimDataRegis::SetLeituraSerial(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fLeituraSerial = ATexto;
}
std::vector<int> TSimDataRegis::Sequencias() {
  std::lock_guard<std::mutex> l(fMutex);
  return fSequencias;
}
std::vector<std::string> TSimDataRegis::Cheques() {
  std::lock_guard<std::mutex> l(fMutex);
  return fCheques;
}
void TSimDataRegis::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fSequencias.clear();
}

void TSimDataRegis::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t ini = buf.find(static_cast<char>(INICIO));
    if (ini == std::string::npos) {
      for (char c : buf)
        if (c == EOT) ++fEots;
      buf.clear();
      break;
    }
    for (size_t i = 0; i < ini; ++i)
      if (buf[i] == EOT) ++fEots;
    buf.erase(0, ini);
    if (buf.size() < 4) break;
    const size_t n = static_cast<uint8_t>(buf[3]);
    if (buf.size() < 5 + n) break;
    const std::string quadro = buf.substr(0, 5 + n);
    buf.erase(0, 5 + n);
    unsigned soma = 0;
    for (size_t i = 2; i < 4 + n; ++i) soma += static_cast<uint8_t>(quadro[i]);
    if (static_cast<uint8_t>(quadro[4 + n]) != soma % 256) {
      ++fSomasErradas;
      continue;
    }
    Trata(static_cast<uint8_t>(quadro[1]), quadro.substr(2, 1) + quadro.substr(4, n));
  }
}

std::string TSimDataRegis::Quadros(int ASeq, char ALetra, const std::string& ADados, bool ASomaErrada) {
  std::string r;
  size_t i = 0;
  do {
    const std::string parte = ADados.substr(i, fTamanhoQuadro);
    i += fTamanhoQuadro;
    const bool ultimo = i >= ADados.size();
    unsigned soma = static_cast<uint8_t>(ALetra) + static_cast<uint8_t>(parte.size());
    for (unsigned char c : parte) soma += c;
    if (ASomaErrada) ++soma;
    r += static_cast<char>(INICIO);
    r += static_cast<char>(ASeq);
    r += ALetra;
    r += static_cast<char>(parte.size());
    r += parte;
    r += static_cast<char>(soma % 256);
    if (ultimo) r += SUB;
    r += CR;
  } while (i < ADados.size());
  return r;
}

std::string TSimDataRegis::StatusDados(char ACodigo) {
  char letra = 'L';
  if (fOcupada > 0) {
    --fOcupada;
    letra = 'X';
  } else if (fEstado.CupomAberto()) {
    letra = fEstado.EmPagamento() ? 'F' : 'V';
  } else if (fEstado.NaoFiscalAberto()) {
    letra = 'I';
  } else if (fEstado.RelatorioAberto()) {
    letra = 'R';
  } else if (fEstado.RequerZ()) {
    letra = 'O';
  }
  std::string s(8, ' ');
  s[0] = letra;
  s[1] = fPoucoPapel ? 'N' : 'S';
  s[3] = fGaveta ? 'S' : 'N';
  s[5] = ACodigo;
  return s;
}

void TSimDataRegis::DadosNoProximo(const std::string& ADados) {
  std::lock_guard<std::mutex> l(fMutex);
  fTemDadosProximo = true;
  fDadosProximo = ADados;
}

bool TSimDataRegis::Consulta(const std::string& c, std::string& d) {
  const TEstadoFiscal& e = fEstado;
  const TData& r = e.Relogio();
  const std::string data = Digitos(r.Dia, 2) + "/" + Digitos(r.Mes, 2) + "/" + Digitos(r.Ano % 100, 2);
  const std::string hora = Digitos(r.Hora, 2) + ":" + Digitos(r.Minuto, 2);
  const std::string dst = e.HorarioVerao ? "V" : "N";
  if (c == "d") {
    d = V34() ? data + " " + hora + dst + Digitos(e.COO, 6) : data + dst + hora + Digitos(e.COO, 6) + Digitos(e.GT, 16);
  } else if ((c == "PS" && fVersao.substr(fVersao.size() - 2) == "03") ||
             (c == "PA" && fVersao.substr(fVersao.size() - 2) == "04")) {
    d.clear();
    Poe(d, 1, Preenche(fVersao, 5));
    Poe(d, 7, NumECF);
    Poe(d, 14, Preenche(NumSerie, 6));
    Poe(d, 141, Preenche(e.CNPJ, 20));
    Poe(d, 161, Preenche(e.IE, 20));
  } else if (c == "l" && !V34()) {
    d.clear();
    Poe(d, 15, NumECF);
    Poe(d, 32, Preenche(NumSerie, 7));
    Poe(d, 39, Preenche(fVersao, 5));
    Poe(d, 195, Preenche(e.CNPJ, 19));
    Poe(d, 214, Preenche(e.IE, 20));
  } else if (c == "o") {
    d.clear();
    Poe(d, 1, Digitos(e.CRO, 3));
    Poe(d, 4, Digitos(e.CRZ, 4));
    Poe(d, 8, Digitos(e.CCF, 6));
    Poe(d, 38, Digitos(e.Z.COO + 1, 6));
  } else if (c == "V") {
    d.clear();
    Poe(d, 33, Digitos(e.Dia.VendaBruta, 16));
    Poe(d, 49, Digitos(e.Dia.Cancelamentos, 14));
    Poe(d, 63, Digitos(e.Dia.Acrescimos, 14));
    Poe(d, 77, Digitos(e.Dia.Descontos, 14));
    Poe(d, 91, Digitos(0, 14) + Digitos(0, 14) + Digitos(0, 14));
  } else if (c == "gSN" || c == "GSN") {
    d.clear();
    Poe(d, 88, Digitos(e.CRZ, 6));
    Poe(d, 94, Digitos(e.Z.COO + 1, 6));
    Poe(d, 118, Digitos(e.GT, 16));
    Poe(d, 150, Digitos(e.Dia.VendaBruta, 14));
    Poe(d, 164, Digitos(e.Dia.Cancelamentos, 14));
    Poe(d, 178, Digitos(e.Dia.Acrescimos, 14));
    Poe(d, 192, Digitos(e.Dia.Descontos, 14));
    Poe(d, 206, std::string(24, '0'));
    for (const auto& a : e.Aliquotas) d += (a.ISS ? "S" : "T") + Digitos(a.Centesimos, 4) + Digitos(a.Total, 14) + std::string(14, '0');
    for (int64_t t : {e.Dia.F, e.Dia.I, e.Dia.N}) d += "T0000" + Digitos(t, 14) + std::string(14, '0');
    if (c == "GSN" && !V34()) d = "LEITURA X\n" + d;  // the reading in lines
  } else if (c == "C") {
    d = "S" + Digitos(e.SubTotal() - e.TotalPago(), 14);
  } else if (c == "Q" && V34()) {
    d = Digitos(static_cast<int64_t>(e.Aliquotas.size()) + 3, 2);
    for (const auto& a : e.Aliquotas) d += (a.ISS ? "S" : "T") + Digitos(a.Centesimos, 4);
    d += "F0000I0000N0000";
  } else if (c == "p" && !V34()) {
    d.clear();
    for (const auto& a : e.Aliquotas) d += (a.ISS ? "S" : "T") + Digitos(a.Centesimos, 4) + Digitos(a.Total, 14);
    d += "F0000" + Digitos(e.Dia.F, 14) + "I0000" + Digitos(e.Dia.I, 14) + "N0000" + Digitos(e.Dia.N, 14);
    d += std::string(14, '0');
  } else if (c == "f" && V34()) {
    d.clear();
    for (size_t i = 0; i < e.Formas.size(); ++i)
      d += Digitos(static_cast<int64_t>(i), 2) + Preenche(e.Formas[i].Descricao, 14) + " " + Digitos(e.Formas[i].Total, 13) + "\n";
    d += std::string(30 * (32 - e.Formas.size()), ' ');
  } else if (c == "L" && !V34()) {
    d.clear();
    for (const auto& f : e.Formas) d += Preenche(f.Descricao, 14) + (f.Vinculado ? "T" : "N") + Digitos(f.Total, 14);
  } else if (c == "q" && !V34()) {
    d.clear();
  } else if (c == "W" && !V34()) {
    d.clear();
    for (const auto& n : e.CNFs) d += Preenche(n.Descricao, 12) + Digitos(n.Total, 14) + Digitos(n.Contador, 4);
  } else if (c == "m" && V56()) {
    d.clear();
    for (size_t i = 0; i < fUnidades.size(); ++i) d += Digitos(static_cast<int64_t>(i + 1), 2) + Preenche(fUnidades[i], 2);
  } else if (c.rfind("IS", 0) == 0 && c.size() == 14 && !V34()) {
    d = fLeituraSerial;
  } else {
    return false;
  }
  return true;
}

char TSimDataRegis::Executa(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  const char l = c[0];
  const std::string p = c.substr(1);
  const size_t un = V56() ? 2 : 0;
  try {
    // A non-fiscal item carries a totaliser code 90..99 where a sale has its rate.
    if (l == 'A' && p.size() == 59 && Num(p.substr(36, 2)) >= 90 && p.substr(53) == "000000") {
      if (!e.NaoFiscalAberto())
        if (int r = e.AbreNaoFiscal()) return Letra(r);
      const int cnf = static_cast<int>(Num(p.substr(36, 2))) - 89;
      if (cnf > static_cast<int>(e.CNFs.size())) return 'g';
      return Letra(e.ItemNaoFiscal(cnf, Num(p.substr(44, 9))));
    }
    if (l == 'A' || l == 'v' || l == 'a' || l == 'w') {
      const bool tres = l == 'a' || l == 'w';
      if (p.size() != 57 + un + (tres ? 1 : 0)) return 'i';
      if (tres && p[57] != 'A') return 'i';  // the closing flag, before the unit
      const size_t posUn = tres ? 58 : 57;
      const std::string aliq = p.substr(36, 2);
      const int64_t qtd = Num(p.substr(38, 6));
      const int64_t preco = Num(p.substr(44, 9)) * (tres ? 1 : 10);
      const int64_t pct = Num(p.substr(53, 4));
      const int idx = static_cast<int>(Num(aliq));
      std::string cod;
      const int n = static_cast<int>(e.Aliquotas.size());
      if (idx < n) cod = Digitos(idx + 1, 2);
      else if (idx == n) cod = "FF";
      else if (idx == n + 1) cod = "II";
      else if (idx == n + 2) cod = "NN";
      else return 'T';
      if (un && (Num(p.substr(posUn, 2)) < 1 || Num(p.substr(posUn, 2)) > static_cast<int64_t>(fUnidades.size()))) return 'U';
      if (!e.CupomAberto())
        if (int r = e.AbreCupom("")) return Letra(r);
      const int64_t bruto = (qtd * preco + 5000) / 10000;
      const int64_t ajuste = (bruto * pct + 5000) / 10000;
      const bool acresc = l == 'v' || l == 'w';
      return Letra(e.VendeItem(cod, qtd, preco, acresc ? 0 : ajuste, acresc ? ajuste : 0, p.substr(0, 36)));
    }
    if (l == 'b') {
      if (p.size() < 10) return 'i';
      return Letra(e.CancelaItem(static_cast<int>(Num(p.substr(7, 3)))) == ERR_OK ? ERR_OK : ERR_ITEM_NAO_EXISTE);
    }
    if (l == 'D' || l == 'c') {
      const size_t obs = V34() ? 18 : 0;
      const size_t tam = 2 + obs + 14 + (l == 'c' ? 15 : 0);
      if (p.size() != tam) return 'i';
      const int forma = static_cast<int>(Num(p.substr(0, 2))) + 1;
      const int64_t valor = Num(p.substr(2 + obs, 14));
      if (e.NaoFiscalAberto()) {
        if (l == 'c') return 's';
        if (int r = e.Pagamento(forma, valor)) return Letra(r);
        e.FechaNaoFiscal();  // the printer closes once the items are paid
        return 'K';
      }
      if (!e.CupomAberto()) return 'N';
      if (!e.EmPagamento()) {
        int64_t ajuste = 0;
        if (l == 'c') {
          const int64_t v = Num(p.substr(16 + obs, 14));
          const char k = p.back();
          if (k != 'A' && k != 'D') return 'i';
          ajuste = k == 'A' ? v : -v;
        }
        if (int r = e.Subtotaliza(ajuste)) return Letra(r);
      } else if (l == 'c') {
        return 'N';
      }
      if (int r = e.Pagamento(forma, valor)) return Letra(r);
      if (e.TotalPago() >= e.SubTotal()) e.FechaCupom("");
      return 'K';
    }
    if (c == "F") return Letra(e.CancelaCupom());
    if (l == 'S') return p.size() == 6u * 41u ? 'K' : 'i';
    if (c == "G" || c == "GNS") return Letra(e.LeituraX());
    if (c == "H" || c == "HN") return Letra(e.ReducaoZ());
    if (l == 'j') {
      const std::string t = V34() ? p : p.substr(2);
      if (!e.RelatorioAberto()) return Letra(e.AbreRelatorio(1));
      return Letra(e.LinhaRelatorio(t));
    }
    if (l == 'J') {
      if (!e.RelatorioAberto()) return Letra(e.AbreVinculado());
      return Letra(e.LinhaRelatorio(p.substr(V34() ? 0 : 2)));
    }
    if (c == "k" || c == "K") return Letra(e.FechaRelatorio());
    if (c == "N") {
      fGaveta = true;
      return 'K';
    }
    if (c == "TD" || c == "TA") {
      if ((c == "TD") != e.HorarioVerao) return 'N';
      e.HorarioVerao = c == "TA";
      return 'K';
    }
    if (c.rfind("UA", 0) == 0) {
      if (c.size() != 2 + 20 + 14 + 50 + 20 + 6) return 'i';
      fCheques.push_back(c);
      return 'K';
    }
    if (c.rfind("Z01", 0) == 0 && c.size() == 8) {
      return Letra(e.ProgramaAliquota(static_cast<int>(Num(c.substr(4, 4))), c[3] == 'S'));
    }
    if (c.rfind("t01", 0) == 0) {
      int idx = 0;
      if (V34()) return Letra(e.ProgramaForma(c.substr(3, 14), true, idx));
      if (c.size() != 3 + 1 + 14 + 2) return 'i';
      std::string desc = c.substr(4, 14);
      while (!desc.empty() && desc.back() == ' ') desc.pop_back();
      return Letra(e.ProgramaForma(desc, c[3] == 'T', idx));
    }
    if (c.rfind("e01", 0) == 0 && c.size() == 25) {
      std::string desc = c.substr(3, 20);
      while (!desc.empty() && desc.back() == ' ') desc.pop_back();
      return Letra(e.ProgramaCNF(static_cast<int>(e.CNFs.size()) + 1, desc));
    }
    if (c.rfind("s01", 0) == 0 && c.size() == 5 && V56()) {
      fUnidades.push_back(c.substr(3, 2));
      return 'K';
    }
    if (l == 'O') {
      if (p.size() != (V34() ? 6u : 10u)) return 'i';
      Operador = p;
      return 'K';
    }
    if ((c.rfind("IN", 0) == 0 && c.size() == 14) || (c.rfind("iN", 0) == 0 && c.size() == 10)) {
      e.Impresso.push_back("LEITURA DA MEMORIA FISCAL " + p.substr(1));
      return 'K';
    }
  } catch (const std::invalid_argument&) {
    return 'i';
  }
  return 'I';
}

void TSimDataRegis::Trata(int ASeq, const std::string& ACmd) {
  std::string resposta;
  bool dividida = false;
  {
    std::lock_guard<std::mutex> l(fMutex);
    Registra(ACmd);
    fSequencias.push_back(ASeq);
    TFalhaDR falha{};
    bool comFalha = false;
    // A status request that fetches a pending outcome is part of its command.
    if (!(ACmd == "R" && fPendente) && !fFalhas.empty()) {
      falha = fFalhas.front();
      fFalhas.pop_front();
      comFalha = true;
    }
    dividida = comFalha && falha == TFalhaDR::Dividida;
    if (comFalha && falha == TFalhaDR::Silencio) return;
    if (comFalha && falha == TFalhaDR::Eot) {
      resposta = std::string(1, EOT) + CR;
    } else if (comFalha && falha == TFalhaDR::Desconhecida) {
      resposta = std::string("?") + CR;
    } else if (ACmd == "R" && fPendente) {
      fPendente = false;
      resposta = Quadros(ASeq, 'R', StatusDados(fCodigoPendente), false);
    } else {
      std::string dados;
      if (ACmd == "R" || Consulta(ACmd, dados)) {
        if (ACmd == "R") dados = StatusDados('K');
        if (ACmd != "R" && fTemDadosProximo) {
          fTemDadosProximo = false;
          dados = fDadosProximo;
        }
        const bool soma = comFalha && falha == TFalhaDR::SomaErrada;
        const char letra = comFalha && falha == TFalhaDR::LetraErrada ? 'x' : ACmd[0];
        resposta = std::string(1, BS) + CR + Quadros(ASeq, letra, dados, soma);
        if (comFalha && falha == TFalhaDR::CorteMeio) {
          const size_t fim = resposta.find(CR, 2);
          resposta = resposta.substr(0, fim + 1);
        }
      } else {
        // a refused command does not run
        char codigo = fErroProximo ? fErroProximo : Executa(ACmd);
        fErroProximo = 0;
        fPendente = true;
        fCodigoPendente = codigo;
        resposta = std::string(1, ACK) + CR;
      }
    }
    // garbage between the reply and the first frame
    if (comFalha && falha == TFalhaDR::Lixo && resposta.size() > 2)
      resposta.insert(2, std::string("\x01\x02\x7f", 3));
  }
  Escreve(resposta, dividida);
}

}  // namespace vero::fiscal_printer::sim
