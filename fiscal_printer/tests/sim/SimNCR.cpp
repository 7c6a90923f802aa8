#include "fiscal_printer/tests/sim/SimNCR.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char SOH = 0x01, ENQ = 0x05, ACK = 0x06, WAK = 0x11, NAK = 0x15, SYN = 0x16, CAN = 0x18;

constexpr int E(int c, int k) { return c * 256 + k; }
constexpr int kRepouso = E(12, 15);

// The printer's class and code for what the shared state refuses.
int ErroNCR(int AErro, const TEstadoFiscal& e) {
  switch (AErro) {
    case ERR_OK: return 0;
    case ERR_CUPOM_ABERTO:
      return e.CupomAberto() ? E(12, 4) : e.NaoFiscalAberto() ? E(12, 7) : E(12, 14);
    case ERR_CUPOM_FECHADO: case ERR_SEM_CNF_ABERTO: case 101: return kRepouso;
    case ERR_PARAMETRO: return E(3, 0);
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return E(18, 0);
    case ERR_DESCONTO_MAIOR: return E(18, 8);
    case ERR_SEM_ITEM: return E(18, 5);
    case ERR_FPG_NAO_PROGRAMADA: return E(17, 10);
    case ERR_NAO_TOTALIZADO: return E(13, 5);
    case ERR_CANCELAMENTO_JA_EFETUADO: return E(12, 254);
    case ERR_CNF_NAO_PROGRAMADO: return E(18, 12);
    case ERR_RG_NAO_PROGRAMADO: return E(17, 18);
    case ERR_AGUARDANDO_RZ: return E(9, 0);
    case ERR_ITEM_NAO_EXISTE: return E(18, 1);
    case ERR_DESCONTO_ITEM_MAIOR: return E(18, 2);
    case ERR_JA_SUBTOTALIZADO: return E(13, 3);
    default: return E(10, 0);
  }
}

struct TErroParam {};

// A number as the host writes it: digits with a decimal comma.
double Num(const std::string& s) {
  if (s.empty()) throw TErroParam{};
  std::string t = s;
  for (char& c : t) {
    if (c == ',') c = '.';
    else if ((c < '0' || c > '9') && c != '.' && c != '-') throw TErroParam{};
  }
  return std::strtod(t.c_str(), nullptr);
}
int64_t Cent(const std::string& s) { return std::llround(Num(s) * 100); }
int64_t Mil(const std::string& s) { return std::llround(Num(s) * 1000); }
int Int(const std::string& s) { return static_cast<int>(std::llround(Num(s))); }

char Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  return static_cast<char>(v % 256);
}

}  // namespace

TSimNCR::TSimNCR(const std::string& APorta) : TSimPorta(APorta) {
  fEstado.CNFs = {{"Recebimento", 0, 0}, {"SANGRIA", 0, 0}, {"SUPRIMENTO", 0, 0}};
  // A day in progress, as a printer in use is found.
  const TData& h = fEstado.Relogio();
  fEstado.Movimento = {h.Dia, h.Mes, h.Ano};
  Inicia();
}

TSimNCR::~TSimNCR() { Para(); }

void TSimNCR::Falhar(TFalhaNCR AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}

void TSimNCR::ErroNoProximo(int AClasse, int ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = E(AClasse, ACodigo);
}

void TSimNCR::DadosNoProximo(const std::string& ADados) {
  std::lock_guard<std::mutex> l(fMutex);
  fDadosProximo = ADados;
  fTemDadosProximo = true;
}

std::vector<std::string> TSimNCR::Pacotes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPacotes;
}

void TSimNCR::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fPacotes.clear();
}

bool TSimNCR::ConsomeFalha(TFalhaNCR AFalha) {
  if (fFalhas.empty() || fFalhas.front() != AFalha) return false;
  fFalhas.pop_front();
  return true;
}

std::string TSimNCR::Resposta(uint8_t ASeq, uint8_t ACmd, const std::string& ADados, int AErro) {
  if (AErro) return std::string{CAN, static_cast<char>(ASeq), static_cast<char>(ACmd), static_cast<char>(AErro / 256),
                                static_cast<char>(AErro % 256)};
  std::string corpo;
  corpo += static_cast<char>(ASeq);
  corpo += static_cast<char>(ACmd);
  corpo += static_cast<char>(ADados.size() / 256);
  corpo += static_cast<char>(ADados.size() % 256);
  corpo += ADados;
  return std::string(1, SOH) + corpo + Soma(corpo);
}

void TSimNCR::Recebe(std::string& buf, bool) {
  while (!buf.empty()) {
    const char c = buf[0];
    std::string saida;
    bool dividida = false;
    if (c == SYN) {
      buf.erase(0, 1);
      std::lock_guard<std::mutex> l(fMutex);
      ++fSincronismos;
      if (ConsomeFalha(TFalhaNCR::SilencioSYN)) continue;
      if (ConsomeFalha(TFalhaNCR::WakSYN))
        saida = std::string(1, WAK);
      else if (ConsomeFalha(TFalhaNCR::LixoSYN))
        saida = "A";
      else
        saida = std::string{SYN, static_cast<char>(fUltimaSeq)};
    } else if (c == ENQ) {
      buf.erase(0, 1);
      std::lock_guard<std::mutex> l(fMutex);
      if (ConsomeFalha(TFalhaNCR::SilencioENQ)) continue;
      if (ConsomeFalha(TFalhaNCR::WakENQ)) {
        saida = std::string(1, WAK);
      } else if (ConsomeFalha(TFalhaNCR::NakENQ) || fPendente.empty()) {
        saida = std::string(1, NAK);
      } else {
        saida = fPendente;
        if (ConsomeFalha(TFalhaNCR::LixoENQ)) saida = std::string("\x7F\x42", 2) + saida;
        if (ConsomeFalha(TFalhaNCR::SeqErrada) && saida[0] == SOH) {
          saida[1] = static_cast<char>(static_cast<unsigned char>(saida[1]) + 1);
          saida.back() = static_cast<char>(saida.back() + 1);
        }
        if (ConsomeFalha(TFalhaNCR::SomaErrada)) saida.back() = static_cast<char>(saida.back() ^ 0x5A);
        dividida = ConsomeFalha(TFalhaNCR::Dividida);
      }
    } else if (c == SOH) {
      if (buf.size() < 4) return;
      const size_t len = static_cast<unsigned char>(buf[3]);
      if (buf.size() < len + 5) return;
      const std::string pacote = buf.substr(0, len + 5);
      buf.erase(0, len + 5);
      std::lock_guard<std::mutex> l(fMutex);
      fPacotes.push_back(pacote);
      const std::string corpo = pacote.substr(1, len + 3);
      if (Soma(corpo) != pacote.back()) {
        saida = std::string(1, NAK);
      } else if (ConsomeFalha(TFalhaNCR::NakACK)) {
        saida = std::string(1, NAK);
      } else if (ConsomeFalha(TFalhaNCR::WakACK)) {
        saida = std::string(1, WAK);
      } else if (ConsomeFalha(TFalhaNCR::ACKInvalido)) {
        saida = "A";
      } else {
        const auto seq = static_cast<uint8_t>(pacote[1]);
        const auto cmd = static_cast<uint8_t>(pacote[2]);
        // The same packet again (its ACK was lost): taken, not repeated.
        if (!(pacote == fUltimoPacote && seq == fUltimaSeq)) {
          std::vector<std::string> params;
          std::string bloco = pacote.substr(4, len), p;
          for (char b : bloco) {
            if (b == '\\') {
              params.push_back(p);
              p.clear();
            } else {
              p += b;
            }
          }
          std::string registro = std::to_string(cmd);
          for (const auto& x : params) registro += "|" + x;
          fComandos.push_back(registro);
          std::string dados;
          int erro = 0;
          if (fErroProximo >= 0) {
            erro = fErroProximo;
            fErroProximo = -1;
          } else {
            try {
              erro = Executa(cmd, params, dados);
            } catch (const TErroParam&) {
              erro = E(3, 0);
            }
          }
          if (!erro && fTemDadosProximo) {
            dados = fDadosProximo;
            fTemDadosProximo = false;
          }
          fPendente = Resposta(seq, cmd, dados, erro);
          fUltimaSeq = seq;
          fUltimoPacote = pacote;
        }
        saida = ConsomeFalha(TFalhaNCR::SilencioACK) ? "" : std::string(1, ACK);
      }
    } else {
      buf.erase(0, 1);  // noise between packets
      continue;
    }
    if (!saida.empty()) Escreve(saida, dividida);
  }
}

int TSimNCR::Executa(int ACmd, const std::vector<std::string>& P, std::string& R) {
  TEstadoFiscal& e = fEstado;
  auto par = [&](size_t i) -> const std::string& {
    if (i >= P.size()) throw TErroParam{};
    return P[i];
  };
  const bool imprime = ACmd == 17 || ACmd == 18 || ACmd == 19 || ACmd == 21 || ACmd == 22 || ACmd == 28 ||
                       ACmd == 30 || ACmd == 42 || ACmd == 201 || ACmd == 204 || ACmd == 210 || ACmd == 232;
  if (imprime && fSemPapel) return E(21, 64);
  auto erro = [&](int x) { return ErroNCR(x, e); };
  auto dinheiro = [](int64_t v) { return Digitos(v, 18); };
  const TData& h = e.Relogio();
  switch (ACmd) {
    case 1: R = Preenche(e.NumSerie, 20) + "1" + Preenche("NCR", 20) + Preenche("7197", 7) + Preenche("", 20) + Preenche("", 19) + "000000" +
                "000000" + "0";
      return 0;
    case 3: R = Digitos(e.NumLoja, 3) + Preenche(e.CNPJ, 20) + Preenche(e.IE, 20) + Preenche(e.IM, 20) + Digitos(0, 18) + "000000000000" + "0";
      return 0;
    case 7: R = Digitos(e.NumECF, 3); return 0;
    case 11: {
      const bool entra = par(0) == "1";
      if (entra && e.HorarioVerao) return E(16, 3);
      if (!entra && !e.HorarioVerao) return E(16, 2);
      e.HorarioVerao = entra;
      return 0;
    }
    case 12: R = h.DDMMAA() + Digitos(h.Hora, 2) + Digitos(h.Minuto, 2) + Digitos(h.Segundo, 2) + (e.HorarioVerao ? "1" : "0");
      return 0;
    case 17: {
      if (e.Movimento.Vazia() && !e.UltimaZ.Vazia() && e.UltimaZ.DiaJuliano() == h.DiaJuliano()) return E(9, 255);
      if (int x = e.ReducaoZ()) return erro(x);
      fExigeInicioDia = true;
      fUltimoCancelavel = false;
      return 0;
    }
    case 18: {
      if (!e.UltimaZ.Vazia() && e.UltimaZ.DiaJuliano() == h.DiaJuliano()) return E(9, 255);
      if (int x = e.LeituraX()) return erro(x);
      e.Movimento = {h.Dia, h.Mes, h.Ano};
      fExigeInicioDia = false;
      return 0;
    }
    case 19: return erro(e.LeituraX());
    case 20:
      if (e.CupomAberto()) e.CancelaCupom();
      if (e.NaoFiscalAberto()) e.CancelaNaoFiscal();
      if (e.RelatorioAberto()) e.FechaRelatorio();
      fEstornoAberto = false;
      return 0;
    case 21: {
      if (fExigeInicioDia) return E(9, 1);
      const bool fiscal = par(0) == "4";
      if (!fiscal && par(0) != "07") return E(3, 0);
      if (int x = fiscal ? e.AbreCupom("") : e.AbreNaoFiscal()) return erro(x);
      fPagamentos.clear();
      fAjuste = 0;
      fUltimoCancelavel = false;
      fRodape.clear();
      return 0;
    }
    case 22: {
      if (fEstornoAberto) {
        fEstornoAberto = false;
        e.Impresso.push_back("FIM ESTORNO CCD");
        return 0;
      }
      if (e.RelatorioAberto()) return erro(e.FechaRelatorio());
      const bool fiscal = e.CupomAberto();
      std::string rodape;
      for (const auto& l : fRodape) rodape += (rodape.empty() ? "" : "\n") + l;
      if (int x = e.FechaCupom(rodape)) return erro(x);
      fUltimoCancelavel = fiscal;
      return 0;
    }
    case 23: case 25: case 24: case 26:
      par(1);
      ++e.COO;
      e.Impresso.push_back("LEITURA MEMORIA FISCAL " + std::string(ACmd == 23 || ACmd == 24 ? "SIMPLIFICADA " : "") +
                           par(0) + " " + par(1));
      return 0;
    case 28:
      if (fExigeInicioDia) return E(9, 1);
      if (par(0) != "1") return E(17, 18);
      return erro(e.AbreRelatorio(1));
    case 30: {
      // code, description, quantity, unit, price, total, kind, rate
      const int64_t qtd = Mil(par(2)), preco = Mil(par(4)), total = Cent(par(5));
      // The printer takes the item only when its total is the product cut to cents.
      if (total != qtd * preco / 10000) return E(18, 27);
      std::string aliquota;
      const std::string& tipo = par(6);
      if (tipo == "1") {
        const int64_t taxa = Cent(par(7));
        for (size_t i = 0; i < e.Aliquotas.size() && aliquota.empty(); ++i)
          if (e.Aliquotas[i].Centesimos == taxa) aliquota = Digitos(static_cast<int64_t>(i) + 1, 2);
        if (aliquota.empty()) return E(18, 0);
      } else if (tipo == "2") {
        aliquota = "II";
      } else if (tipo == "3") {
        aliquota = "FF";
      } else if (tipo == "4") {
        aliquota = "NN";
      } else {
        return E(3, 0);
      }
      if (e.CupomAberto() && !e.EmPagamento()) {
        e.Arredonda = false;
        const int x = e.VendeItem(aliquota, qtd, preco, 0, 0, par(1));
        e.Arredonda = true;
        return erro(x);
      }
      return erro(e.CupomAberto() ? ERR_JA_SUBTOTALIZADO : ERR_CUPOM_FECHADO);
    }
    case 31: case 33: return erro(e.DescontoItem(e.NumUltimoItem(), ACmd == 33, Cent(par(1))));
    case 35: return erro(e.CancelaItem(Int(par(0))));
    case 36:
      if (e.NaoFiscalAberto()) return erro(e.SubtotalNaoFiscal(fAjuste));
      return erro(e.Subtotaliza(fAjuste));
    case 37: {
      if (e.NaoFiscalAberto()) return erro(e.CancelaNaoFiscal());
      for (const auto& p : fPagamentos)
        if (p.Vinculado && !p.Estornado) return E(12, 238);
      if (!e.CupomAberto() && !fUltimoCancelavel) return E(12, 253);
      if (int x = e.CancelaCupom()) return erro(x);
      fUltimoCancelavel = false;
      return 0;
    }
    case 38: case 40:
      if (!e.CupomAberto() && !e.NaoFiscalAberto()) return kRepouso;
      fAjuste = ACmd == 38 ? -Cent(par(0)) : Cent(par(0));
      return 0;
    case 42: {
      const int forma = Int(par(0));
      const int64_t valor = Cent(par(2));
      if (int x = e.Pagamento(forma, valor)) return erro(x);
      fPagamentos.push_back({forma, valor, false, false});
      return 0;
    }
    case 60: R = "0" + e.Z.Movimento.DDMMAA() + "000000" + "000000" + "0" + "0000" + "000000" + "000" + Digitos(0, 18) + "000000";
      return 0;
    case 63: R = fIntervencao ? "1" : "0"; return 0;
    case 64: {
      std::string doc = "15", fase = "00";
      if (e.CupomAberto()) doc = "04", fase = e.EmPagamento() ? "04" : "01";
      else if (e.NaoFiscalAberto()) doc = "07", fase = e.TotalPago() > 0 ? "04" : "01";
      else if (fEstornoAberto) doc = "13";
      else if (e.RelatorioAberto()) doc = "14";
      R = doc + fase + "0000" + "0" + "0";
      return 0;
    }
    case 65:
      R = (e.RequerZ() ? "9" : e.Movimento.Vazia() ? "1" : "2") + e.Movimento.DDMMAA();
      return 0;
    case 66: R = std::string(fPoucoPapel ? "1" : "0") + "0" + (fChequePronto ? "1" : "0"); return 0;
    case 67: R = fGaveta ? "1" : "0"; return 0;
    case 68: R = e.CupomAberto() || e.NaoFiscalAberto() || fUltimoCancelavel ? "1" : "0"; return 0;
    case 69: {
      const std::string& r = par(0);
      const TTotaisDia& d = e.Dia;
      int64_t v = 0;
      if (r == "10") v = e.GT;
      else if (r == "08") v = d.Acrescimos;
      else if (r == "09") v = d.Cancelamentos;
      else if (r == "07") v = d.Descontos;
      else if (r == "02") v = d.F;
      else if (r == "03") v = d.N;
      else if (r == "01") v = d.I;
      else return E(3, 0);
      R = dinheiro(v);
      return 0;
    }
    case 70:
      if (!e.CupomAberto() && !e.NaoFiscalAberto()) return kRepouso;
      if (par(0) == "95") R = dinheiro(e.SubTotal());
      else if (par(0) == "98") R = dinheiro(e.TotalPago());
      else return E(3, 0);
      return 0;
    case 71:
      if (par(0) != "10") return E(3, 0);
      R = dinheiro(e.GTInicial);
      return 0;
    case 72: {
      const int64_t taxa = Cent(par(1));
      for (const auto& a : e.Aliquotas)
        if (a.Centesimos == taxa) {
          R = Digitos(taxa, 18) + dinheiro(a.Total);
          return 0;
        }
      return E(17, 2);
    }
    case 74: {
      const int f = Int(par(0));
      if (f < 1 || f > static_cast<int>(e.Formas.size())) return E(17, 10);
      R = dinheiro(e.Formas[static_cast<size_t>(f - 1)].Total) + "0000" + "0000" + "0000" + "0000";
      return 0;
    }
    case 76: {
      const int c = Int(par(0));
      if (c < 1 || c > static_cast<int>(e.CNFs.size())) return E(17, 6);
      R = Digitos(e.CNFs[static_cast<size_t>(c - 1)].Contador, 6) + dinheiro(e.CNFs[static_cast<size_t>(c - 1)].Total);
      return 0;
    }
    case 100: {
      if (e.CupomAberto() || e.NaoFiscalAberto()) return E(12, 4);
      const int64_t taxa = Cent(par(1));
      for (const auto& a : e.Aliquotas)
        if (a.Centesimos == taxa && a.ISS == (par(0) == "0")) return E(17, 0);
      return e.ProgramaAliquota(static_cast<int>(taxa), par(0) == "0") ? E(17, 1) : 0;
    }
    case 104: {
      const int n = Int(par(0));
      if (n >= 1 && n <= static_cast<int>(e.CNFs.size()) && !e.CNFs[static_cast<size_t>(n - 1)].Descricao.empty())
        return E(17, 4);
      return erro(e.ProgramaCNF(n, par(1).substr(0, 15)));
    }
    case 109: {
      const int n = Int(par(0));
      if (n < 1 || n > 20) return E(3, 0);
      if (static_cast<int>(e.Formas.size()) < n) e.Formas.resize(static_cast<size_t>(n));
      e.Formas[static_cast<size_t>(n - 1)] = {par(2).substr(0, 15), par(1) == "1", 0};
      return 0;
    }
    case 160: {
      int n = 0;
      for (const auto& a : e.Aliquotas) n += a.ISS ? 0 : 1;
      // The ICMS rates only; the ISS ones are another list.
      R = Digitos(par(0) == "1" ? n : static_cast<int64_t>(e.Aliquotas.size()) - n, 2);
      return 0;
    }
    case 161: {
      const int n = Int(par(1));
      int k = 0;
      for (const auto& a : e.Aliquotas) {
        if (a.ISS) continue;
        if (++k == n) {
          R = Digitos(a.Centesimos, 4) + "000000" + "000000" + "0";
          return 0;
        }
      }
      return E(17, 2);
    }
    case 162: {
      const int n = Int(par(0));
      if (n < 1 || n > static_cast<int>(e.CNFs.size())) return E(17, 6);
      R = Preenche(e.CNFs[static_cast<size_t>(n - 1)].Descricao, 15) + "000000" + "000000" + "0";
      return 0;
    }
    case 163: {
      int n = 0;
      for (const auto& c : e.CNFs) n += c.Descricao.empty() ? 0 : 1;
      R = Digitos(n, 2);
      return 0;
    }
    case 164: fEnumCNF = 0; return 0;
    case 165:
      while (fEnumCNF < static_cast<int>(e.CNFs.size()) && e.CNFs[static_cast<size_t>(fEnumCNF)].Descricao.empty())
        ++fEnumCNF;
      if (fEnumCNF >= static_cast<int>(e.CNFs.size())) return E(17, 7);
      R = Digitos(++fEnumCNF, 2);
      return 0;
    case 166: {
      const int n = Int(par(0));
      if (n < 1 || n > static_cast<int>(e.Formas.size())) return E(17, 10);
      const TFormaSim& f = e.Formas[static_cast<size_t>(n - 1)];
      R = std::string(f.Vinculado ? "1" : "0") + Preenche(f.Descricao, 15) + "000000" + "000000" + "0";
      return 0;
    }
    case 167: {
      int n = 0;
      for (const auto& f : e.Formas) n += f.Descricao.empty() ? 0 : 1;
      R = Digitos(n, 2);
      return 0;
    }
    case 168: fEnumFormas = 0; return 0;
    case 169:
      while (fEnumFormas < static_cast<int>(e.Formas.size()) &&
             e.Formas[static_cast<size_t>(fEnumFormas)].Descricao.empty())
        ++fEnumFormas;
      if (fEnumFormas >= static_cast<int>(e.Formas.size())) return E(17, 11);
      R = Digitos(++fEnumFormas, 2);
      return 0;
    case 187:
      R = "001" + std::string("0") + (fPossuiCheque ? "1" : "0") + "0" + "0" + (fPossuiCMC7 ? "1" : "0") + "0" + "0" +
          "0" + "000" + "0" + Digitos(fColunas, 2) + "0000";
      return 0;
    case 189: R = "01" + std::string("02") + "03" + "000000" + "000000" + "0"; return 0;
    case 201: return erro(e.ItemNaoFiscal(Int(par(0)), Cent(par(2))));
    case 204: {
      if (!e.RelatorioAberto()) return kRepouso;
      if (static_cast<int>(par(0).size()) > fColunas) return E(2, 0);
      return erro(e.LinhaRelatorio(par(0)));
    }
    case 205: e.Impresso.push_back("AVANCO " + par(0)); return 0;
    case 206: fGaveta = true; return 0;
    case 207:
      par(3);
      e.Impresso.push_back("CONSUMIDOR " + par(0) + "|" + par(1) + "|" + par(2) + par(3));
      return 0;
    case 210: {
      const int s = Int(par(0));
      if (s < 1 || s > static_cast<int>(fPagamentos.size())) return E(18, 10);
      TPagamento& p = fPagamentos[static_cast<size_t>(s - 1)];
      if (!e.Formas[static_cast<size_t>(p.Forma - 1)].Vinculado) return E(12, 252);
      if (p.Vinculado) return E(12, 247);
      if (int x = e.AbreVinculado()) return erro(x);
      p.Vinculado = true;
      return 0;
    }
    case 211: {
      const int s = Int(par(0));
      if (s < 1 || s > static_cast<int>(fPagamentos.size()) || !fPagamentos[static_cast<size_t>(s - 1)].Vinculado)
        return E(12, 251);
      fPagamentos[static_cast<size_t>(s - 1)].Estornado = true;
      fEstornoAberto = true;
      ++e.COO;
      e.Impresso.push_back("ESTORNO CCD");
      return 0;
    }
    case 216:
      if (!fPossuiCMC7) return E(21, 144);
      R = fCMC7;
      return 0;
    case 220: {
      const std::string& r = par(0);
      int v = 0;
      if (r == "01") v = e.CRO;
      else if (r == "02") v = e.COO;
      else if (r == "03") v = e.CRZ;
      else if (r == "05") v = e.CCF;
      else return E(3, 0);
      R = Digitos(v, 6);
      return 0;
    }
    case 221: R = Digitos(e.Z.COO, 6); return 0;
    case 224: {
      int ccd = 0;
      for (const auto& p : fPagamentos) ccd += p.Vinculado ? 1 : 0;
      R = Digitos(static_cast<int64_t>(fPagamentos.size()), 4) + Digitos(ccd, 4) + Digitos(static_cast<int64_t>(fPagamentos.size()), 4);
      return 0;
    }
    case 225: {
      const int s = Int(par(0));
      if (s < 1 || s > static_cast<int>(fPagamentos.size())) return E(18, 10);
      const TPagamento& p = fPagamentos[static_cast<size_t>(s - 1)];
      const bool permite = e.Formas[static_cast<size_t>(p.Forma - 1)].Vinculado;
      const char estado = p.Vinculado && !p.Estornado ? '2' : permite && !p.Vinculado ? '1' : '0';
      R = Digitos(s, 2) + "01" + std::string(1, estado) + Digitos(p.Forma, 2) + dinheiro(p.Valor);
      return 0;
    }
    case 232:
      if (!fPossuiCheque) return E(21, 133);
      if (!fChequePronto) return E(21, 82);
      par(3);
      e.Impresso.push_back("CHEQUE " + par(0) + "|" + par(1) + "|" + par(2) + "|" + par(3));
      fChequePronto = false;
      return 0;
    case 233:
      if (P.empty() || P.size() > 2) return P.empty() ? E(4, 0) : E(5, 0);
      for (const auto& l : P) {
        if (l.size() > 42) return E(2, 0);
        fRodape.push_back(l);
      }
      return 0;
    default: return E(10, 0);
  }
}

}  // namespace vero::fiscal_printer::sim
