#include "fiscal_printer/tests/sim/SimBematech.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <cstdio>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, ESC = 0x1B, FS = 0x1C;

int64_t Num(const std::string& s) {
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw std::invalid_argument("not a number: " + s);
    v = v * 10 + (c - '0');
  }
  return v;
}

// The data bytes of each register read, from the printer's register table.
struct TReg {
  int Bytes;
  bool BCD;
};
TReg TabelaRegistrador(int n) {
  static const std::vector<std::pair<std::vector<int>, TReg>> tabela = {
      {{0}, {15, false}},
      {{2}, {33, false}},
      {{3, 68}, {9, true}},
      {{4, 5, 22, 30, 66, 77, 78, 79, 80, 81, 82}, {7, true}},
      {{6, 7, 27, 31, 41, 54, 55, 56, 67, 253}, {3, true}},
      {{13}, {186, false}},
      {{16, 29, 70}, {2, false}},
      {{17, 20, 21, 28, 65, 74, 75, 76, 254}, {1, false}},
      {{23, 26, 64, 72}, {6, true}},
      {{24, 73}, {18, true}},
      {{25}, {171, true}},
      {{32}, {1925, false}},
      {{33}, {1550, false}},
      {{34}, {600, false}},
      {{40, 42, 43, 44, 58}, {20, false}},
      {{47}, {60, true}},
      {{48, 51}, {570, false}},
      {{49}, {620, false}},
      {{50}, {780, false}},
      {{60}, {42, false}},
      {{61}, {6, false}},
      {{62, 63}, {10, false}},
  };
  for (const auto& [regs, info] : tabela)
    for (int r : regs)
      if (r == n) return info;
  return {2, true};
}

// ESC dialect: the status bits that stand for an extended code.
void BitsESC(int codigo, uint8_t& st1, uint8_t& st2) {
  switch (codigo) {
    case ERR_CUPOM_ABERTO: st1 |= 0x02; break;
    case ERR_COMANDO_INVALIDO: st1 |= 0x04; break;
    case ERR_ALIQUOTA_NAO_PROGRAMADA: st2 |= 0x10; break;
    case ERR_CANCELAMENTO_JA_EFETUADO: st2 |= 0x04; break;
    case ERR_PARAMETRO: st2 |= 0x80; break;
    default: st2 |= 0x01; break;
  }
}

}  // namespace

std::string BcdDeDigitos(const std::string& d) {
  std::string r;
  for (size_t i = 0; i + 1 < d.size(); i += 2)
    r += static_cast<char>(((d[i] - '0') << 4) | (d[i + 1] - '0'));
  return r;
}

std::string Bcd(int64_t AValor, int ABytes) { return BcdDeDigitos(Digitos(AValor, 2 * ABytes)); }

TSimBematech::TSimBematech(const std::string& APorta, bool AFS) : TSimPorta(APorta), fFS(AFS) {
  fEstado.CancelaExigeItem = !AFS;
  Inicia();
}

TSimBematech::~TSimBematech() { Para(); }

void TSimBematech::Falhar(TFalha AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}

void TSimBematech::ErroNoProximo(int ACodigo, uint8_t AST1) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = ACodigo;
  fST1Extra = AST1;
}

void TSimBematech::DadosNoProximo(const std::string& ADados) {
  std::lock_guard<std::mutex> l(fMutex);
  fTemDadosProximo = true;
  fDadosProximo = ADados;
}

void TSimBematech::StatusNoProximo(uint8_t AST1, uint8_t AST2) {
  std::lock_guard<std::mutex> l(fMutex);
  fStatusForcado = true;
  fST1Forcado = AST1;
  fST2Forcado = AST2;
}

std::vector<std::string> TSimBematech::Quadros() {
  std::lock_guard<std::mutex> l(fMutex);
  return fQuadros;
}

void TSimBematech::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fQuadros.clear();
}

void TSimBematech::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t stx = buf.find(STX);
    if (stx == std::string::npos) {
      buf.clear();
      break;
    }
    buf.erase(0, stx);
    if (buf.size() < 3) break;
    const size_t n = static_cast<uint8_t>(buf[1]) + 256u * static_cast<uint8_t>(buf[2]);
    if (n < 3) {  // not a frame: drop the STX
      buf.erase(0, 1);
      continue;
    }
    if (buf.size() < 3 + n) break;
    const std::string quadro = buf.substr(0, 3 + n);
    buf.erase(0, 3 + n);
    Trata(quadro);
  }
}

void TSimBematech::Trata(const std::string& AQuadro) {
  const size_t n = AQuadro.size() - 3;
  const std::string cmd = AQuadro.substr(3, n - 2);
  unsigned soma = 0;
  for (unsigned char c : cmd) soma += c;
  const unsigned somaQuadro = static_cast<uint8_t>(AQuadro[3 + n - 2]) + 256u * static_cast<uint8_t>(AQuadro[3 + n - 1]);

  std::unique_lock<std::mutex> l(fMutex);
  fQuadros.push_back(AQuadro);
  if ((soma & 0xFFFF) != somaQuadro) {
    ++fSomasErradas;
    l.unlock();
    Escreve(std::string(1, NAK), false);
    return;
  }
  const bool status19 = cmd.size() == 2 && cmd[1] == 0x13;
  bool dividida = false, meio = false;
  if (!fFalhas.empty() && (fFalhas.front() != TFalha::Ocupada || status19)) {
    const TFalha f = fFalhas.front();
    fFalhas.pop_front();
    switch (f) {
      case TFalha::SemAck:
      case TFalha::Ocupada:
        return;
      case TFalha::Nak:
        l.unlock();
        Escreve(std::string(1, NAK), false);
        return;
      case TFalha::AckInvalido:
        l.unlock();
        Escreve("A", false);
        return;
      case TFalha::Lixo:
        l.unlock();
        Escreve("\xAA\x55\xAA", false);
        return;
      case TFalha::Dividida: dividida = true; break;
      case TFalha::SilencioMeio: meio = true; break;
    }
  }
  // The older printers do not know the FS start byte.
  if (!fFS && cmd[0] == FS) {
    l.unlock();
    Escreve(std::string(1, NAK), false);
    return;
  }
  Registra(cmd);

  int erro = 0;
  bool variavel = false;
  std::string dados;
  if ((fSemPapel || fErroProximo) && !status19) {
    int descartado = 0;
    // The answer has the command's length; the state is left as it was.
    TEstadoFiscal copia = fEstado;
    dados = Responde(cmd, descartado, variavel);
    fEstado = copia;
    dados.assign(variavel ? 0 : dados.size(), '\0');
    erro = fSemPapel ? 11 : fErroProximo;
    if (!fSemPapel) fErroProximo = 0;
  } else {
    dados = Responde(cmd, erro, variavel);
  }
  if (fTemDadosProximo && !status19) {
    fTemDadosProximo = false;
    dados = fDadosProximo;
  }

  uint8_t st1 = 0, st2 = 0;
  int st3 = 0;
  if (erro) {
    if (fFS) {
      st2 |= 0x01;
      st3 = erro;
    } else {
      BitsESC(erro, st1, st2);
    }
    if (erro == 11) st1 |= 0x80;
  }
  // The status request reports an open receipt.
  if (!fFS && fEstado.CupomAberto() && status19) st1 |= 0x02;
  if (erro && fST1Extra) {
    st1 |= fST1Extra;
    fST1Extra = 0;
  }
  if (fPoucoPapel) st1 |= 0x40;
  if (fStatusForcado && !status19) {
    st1 = fST1Forcado;
    st2 = fST2Forcado;
    fStatusForcado = false;
  }
  std::string status;
  status += static_cast<char>(st1);
  status += static_cast<char>(st2);
  if (fFS) {
    status += static_cast<char>(st3 & 0xFF);
    status += static_cast<char>(st3 >> 8);
  }
  std::string resposta = variavel ? status + (erro ? "" : dados + ETX) : dados + status;
  l.unlock();

  Escreve(std::string(1, ACK), false);
  if (meio) resposta = resposta.substr(0, resposta.size() / 2);
  Escreve(resposta, dividida);
}

// ---------------------------------------------------------------- commands

std::string TSimBematech::Responde(const std::string& ACmd, int& AErro, bool& AVariavel) {
  TEstadoFiscal& e = fEstado;
  const std::string c = ACmd.substr(1);
  AErro = 0;
  AVariavel = false;
  if (c.empty()) {
    AErro = ERR_COMANDO_INVALIDO;
    return "";
  }
  const unsigned char op = static_cast<unsigned char>(c[0]);
  const std::string p = c.substr(1);
  try {
    // Two-byte commands.
    if (op == '>') {
      const std::string sub = p.substr(0, 1);
      if (sub == "I") {  // item with rounding: code 14, rate 2, unit 2, qty 7, price 8, disc, surch, desc
        const std::string a = p.substr(1);
        const std::string aliq = a.substr(14, 2);
        const int64_t qtd = Num(a.substr(18, 7)), preco = Num(a.substr(25, 8)) ;
        size_t pos = 33;
        const size_t z1 = a.find('\0', pos);
        const int64_t desc = Num(a.substr(pos, z1 - pos));
        const size_t z2 = a.find('\0', z1 + 1);
        const int64_t acre = Num(a.substr(z1 + 1, z2 - z1 - 1));
        const std::string descr = a.substr(z2 + 1, a.find('\0', z2 + 1) - z2 - 1);
        AErro = e.VendeItem(aliq, qtd, preco, desc, acre, descr);
        return "";
      }
      if (sub == "7") {  // the day's opening data
        std::string d(616, '0');
        auto poe = [&](size_t pos, const std::string& v) { d.replace(pos - 1, v.size(), v); };
        poe(3, Digitos(e.GTInicial, 18));
        poe(21, Digitos(e.Z.Totais.Cancelamentos, 14));
        poe(35, Digitos(e.Z.Totais.Descontos, 14));
        for (size_t i = 0; i < e.Z.TotaisAliquota.size() && i < 16; ++i)
          poe(113 + 14 * i, Digitos(e.Z.TotaisAliquota[i], 14));
        poe(337, Digitos(e.Z.Totais.I, 14));
        poe(351, Digitos(e.Z.Totais.N, 14));
        poe(365, Digitos(e.Z.Totais.F, 14));
        for (size_t i = 0; i < e.Z.TotaisCNF.size() && i < 11; ++i)
          poe(379 + 14 * i, Digitos(e.Z.TotaisCNF[i], 14));
        poe(569, Digitos(e.Z.COO, 6));
        poe(583, e.Z.Movimento.DDMMAA());
        poe(589, Digitos(e.Z.Totais.Acrescimos, 14));
        return BcdDeDigitos(d);
      }
      if (sub == "0") return std::string(1, '\0');  // cheque in place
      if (sub == "1" || sub == "3" || sub == "4" || sub == "@" || sub == "_") return "";
      if (sub == "E") {
        AVariavel = true;
        return "LEITURA DA MFD " + p.substr(1, 1) + "\r\nCOO " + p.substr(2, 6) + " A " + p.substr(8, 6) + "\r\n";
      }
      AErro = ERR_COMANDO_INVALIDO;
      return "";
    }
    switch (op) {
      case 0x13: return "";
      case '#': return Registrador(static_cast<uint8_t>(p.at(0)), AErro);
      case 0x00: {
        const std::string doc = p.substr(0, 29);
        std::string t = doc;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        AErro = e.AbreCupom(t);
        return "";
      }
      case 9:
      case 56: {  // ESC item: code 13, description 29, rate 2, qty 4|7, price 8, discount 4|8
        const std::string aliq = p.substr(42, 2);
        const size_t resto = p.size() - 44;
        const bool qtd7 = resto == 19 || resto == 23;
        const bool desc8 = resto == 20 || resto == 23;
        const int64_t qtd = qtd7 ? Num(p.substr(44, 7)) : Num(p.substr(44, 4)) * 1000;
        const size_t pp = 44 + (qtd7 ? 7 : 4);
        const int64_t preco = op == 9 ? Num(p.substr(pp, 8)) * 10 : Num(p.substr(pp, 8));
        const int64_t descCampo = Num(p.substr(pp + 8, desc8 ? 8 : 4));
        std::string descr = p.substr(13, 29);
        while (!descr.empty() && descr.back() == ' ') descr.pop_back();
        const int64_t bruto = (qtd * preco + 5000) / 10000;
        const int64_t desc = desc8 ? descCampo : (bruto * descCampo + 5000) / 10000;
        AErro = e.VendeItem(aliq, qtd, preco, desc, 0, descr);
        return "";
      }
      case '?': {  // rate 2, price 9, qty 7, discount 10, surcharge 10, "01", 20 zeros, unit 2, code NUL desc NUL
        const std::string aliq = p.substr(0, 2);
        const int64_t preco = Num(p.substr(2, 9)), qtd = Num(p.substr(11, 7));
        const int64_t desc = Num(p.substr(18, 10)), acre = Num(p.substr(28, 10));
        const size_t z = p.find('\0', 62);
        const std::string descr = p.substr(z + 1, p.find('\0', z + 1) - z - 1);
        AErro = e.VendeItem(aliq, qtd, preco, desc, acre, descr);
        return "";
      }
      case 0x0A: {  // extended item: code 14, EAN 13, description 120, rate 2, unit 2, qty 7, price 8 (thousandths)
        std::string descr = p.substr(27, 120);
        while (!descr.empty() && descr.back() == ' ') descr.pop_back();
        AErro = e.VendeItem(p.substr(147, 2), Num(p.substr(151, 7)), Num(p.substr(158, 8)), 0, 0, descr);
        return "";
      }
      case ']': {  // D|A, item 3, value 4 (percent) or 8 (amount)
        const bool acre = p[0] == 'A';
        const int item = static_cast<int>(Num(p.substr(1, 3)));
        int64_t valor = Num(p.substr(4));
        if (p.size() - 4 == 4 && item >= 1 && item <= e.NumUltimoItem())
          valor = (e.Itens()[static_cast<size_t>(item) - 1].Valor * valor + 5000) / 10000;
        AErro = e.DescontoItem(item, acre, valor);
        return "";
      }
      case 'r': return "";
      case 0x1F: AErro = e.CancelaItem(static_cast<int>(Num(p.substr(0, 4)))); return "";
      case 0x20: {
        const int64_t v = Num(p.substr(1, 14));
        AErro = e.Subtotaliza(p[0] == 'd' ? -v : v);
        return "";
      }
      case 'H': AErro = e.Pagamento(static_cast<int>(Num(p.substr(0, 2))), Num(p.substr(2, 14))); return "";
      case 0x22: AErro = e.FechaCupom(p); return "";
      case 0x0E: AErro = e.CancelaCupom(); return "";
      case 'f': case 'F': case 0x12: case '\'': case 0x7C: case 0x16: return "";
      case 0x17: return std::string(1, '\0');
      case 0x06: AErro = e.LeituraX(); return "";
      case 0x05: AErro = e.ReducaoZ(); return "";
      case 'E':
        AVariavel = true;
        return "LEITURA X\r\nCOO: " + Digitos(e.COO, 6) + "\r\nGT: " + Digitos(e.GT, 18) + "\r\n";
      case 0x08:
        if (p.back() == 'r' || p.back() == 'R') {
          AVariavel = true;
          return "LEITURA DA MEMORIA FISCAL\r\n" + p.substr(0, p.size() - 1) + "\r\nCRZ: " + Digitos(e.CRZ, 4) +
                 "\r\n";
        }
        e.Impresso.push_back("LEITURA DA MEMORIA FISCAL " + p);
        return "";
      case 0x1E: return Bcd(e.COO, 3);
      case 0x1D: return Bcd(e.SubTotal(), 7);
      case 0x1A: {  // the rates: one byte, then 16 rates of 4 BCD digits
        std::string d;
        for (int i = 0; i < 16; ++i)
          d += Digitos(i < static_cast<int>(e.Aliquotas.size()) ? e.Aliquotas[i].Centesimos : 0, 4);
        return std::string(1, static_cast<char>(e.Aliquotas.size())) + BcdDeDigitos(d);
      }
      case 'W': return BlocoTotalizadores().substr(0, 436);
      case 0x1B: return BlocoTotalizadores().substr(0, 219);
      case 'X': return DadosUltimaZ();
      case 0x07: AErro = e.ProgramaAliquota(static_cast<int>(Num(p.substr(0, 4))), p.substr(4, 1) == "1"); return "";
      case 'G': {
        std::string d = p.substr(0, 16);
        while (!d.empty() && d.back() == ' ') d.pop_back();
        int idx = 0;
        AErro = e.ProgramaForma(d, !fFS || p.substr(16, 1) == "1", idx);
        return BcdDeDigitos("0" + std::to_string(idx / 10) + "0" + std::to_string(idx % 10));
      }
      case '(': {
        std::string d = p.substr(2, 19);
        while (!d.empty() && d.back() == ' ') d.pop_back();
        AErro = e.ProgramaCNF(static_cast<int>(Num(p.substr(0, 2))), d);
        return "";
      }
      case 'R': {
        std::string d = p.substr(2, 17);
        while (!d.empty() && d.back() == ' ') d.pop_back();
        AErro = e.ProgramaRG(static_cast<int>(Num(p.substr(0, 2))), d);
        return "";
      }
      case 'M': AErro = e.AbreNaoFiscal(); return "";
      case 'N': AErro = e.ItemNaoFiscal(static_cast<int>(Num(p.substr(0, 2))), Num(p.substr(2, 14))); return "";
      case 'O': {
        const int64_t v = Num(p.substr(1, 14));
        AErro = e.SubtotalNaoFiscal(p[0] == 'd' ? -v : v);
        return "";
      }
      case 'Q': AErro = e.CancelaNaoFiscal(); return "";
      case 0x19: {  // the whole non-fiscal receipt: totaliser 2, value 14, method description 16
        const int tot = static_cast<int>(Num(p.substr(0, 2)));
        const int64_t v = Num(p.substr(2, 14));
        std::string fpg = p.substr(16, 16);
        while (!fpg.empty() && fpg.back() == ' ') fpg.pop_back();
        int forma = 0;
        for (size_t i = 0; i < e.Formas.size(); ++i)
          if (e.Formas[i].Descricao == fpg) forma = static_cast<int>(i) + 1;
        if (forma == 0) {
          AErro = ERR_FPG_NAO_PROGRAMADA;
          return "";
        }
        if ((AErro = e.AbreNaoFiscal())) return "";
        if ((AErro = e.ItemNaoFiscal(tot, v)) || (AErro = e.Pagamento(forma, v)) || (AErro = e.FechaNaoFiscal()))
          e.CancelaNaoFiscal();
        return "";
      }
      case 'S': AErro = e.AbreRelatorio(static_cast<int>(Num(p.substr(0, 2)))); return "";
      case 0x14: AErro = p.empty() ? e.AbreRelatorio(1) : e.LinhaRelatorio(p); return "";
      case 0x15: AErro = e.FechaRelatorio(); return "";
      case 'B': AErro = e.AbreVinculado(); return "";
      case 'C': e.Impresso.push_back(p); return "";
      case '9': e.Impresso.push_back("CHEQUE " + p.substr(0, 14)); return "";
      default: AErro = ERR_COMANDO_INVALIDO; return "";
    }
  } catch (const std::exception&) {
    AErro = ERR_PARAMETRO;
    return "";
  }
}

std::string TSimBematech::Registrador(int n, int& AErro) {
  const TReg info = TabelaRegistrador(n);
  const TEstadoFiscal& e = fEstado;
  auto bcd = [&](int64_t v) { return Bcd(v, info.Bytes); };
  auto raw = [&](const std::string& s) { return Preenche(s, static_cast<size_t>(info.Bytes)); };
  // The FS-only registers do not exist on the older printers.
  if (!fFS && n >= 40 && n != 253 && n != 254) {
    AErro = ERR_COMANDO_INVALIDO;
    return std::string(static_cast<size_t>(info.Bytes), '\0');
  }
  switch (n) {
    case 0: return raw(e.NumSerie.substr(0, 15));
    case 1: return bcd(320);
    case 2: return raw(Preenche(e.CNPJ, 18) + e.IE);
    case 3: return bcd(e.GT);
    case 4: return bcd(e.Dia.Cancelamentos);
    case 5: return bcd(e.Dia.Descontos);
    case 7: return bcd(e.GNF);
    case 8: return bcd(e.CFC);
    case 9: return bcd(e.CRZ);
    case 10: return bcd(e.CRO);
    case 11: return bcd(e.Usuario);
    case 12: return bcd(e.NumUltimoItem());
    case 14: return bcd(e.NumECF);
    case 15: return bcd(e.NumLoja);
    case 17: {
      uint8_t b = 0;
      if (e.CupomAberto()) b |= 0x01;
      if (e.EmPagamento()) b |= 0x02;
      if (e.HorarioVerao) b |= 0x04;
      return std::string(1, static_cast<char>(b));
    }
    case 22: return bcd(e.TotalPago());
    case 23: return BcdDeDigitos(e.Relogio().DDMMAAHHNNSS());
    case 26: return BcdDeDigitos(e.UltimaZ.DDMMAAHHNNSS());
    case 27: return BcdDeDigitos(e.Movimento.DDMMAA());
    case 28: return std::string(1, e.Arredonda ? '\1' : '\0');
    case 29: {
      uint8_t f[2] = {0, 0};
      for (size_t i = 0; i < e.Aliquotas.size(); ++i)
        if (e.Aliquotas[i].ISS) {
          const int r = static_cast<int>(i) + 1;
          if (r <= 8)
            f[0] |= static_cast<uint8_t>(1 << (8 - r));
          else
            f[1] |= static_cast<uint8_t>(1 << (16 - r));
        }
      return std::string(reinterpret_cast<char*>(f), 2);
    }
    case 30: return bcd(e.Dia.Acrescimos);
    case 32: {  // methods: 50 descriptions of 16 from byte 2, totals of 10 BCD from 835
      std::string d(1925, '\0');
      for (size_t i = 0; i < e.Formas.size() && i < 50; ++i) {
        const size_t k = i + 1;
        d.replace(16 * k - 15, 16, Preenche(e.Formas[i].Descricao, 16));
        d.replace(10 * k + 824 - 1, 10, Bcd(e.Formas[i].Total * 100, 10));
      }
      d.replace(1343, 10, Bcd(e.Dia.Troco * 100, 10));
      return d;
    }
    case 33: {
      std::string d;
      for (size_t i = 0; i < 50; ++i) {
        if (i < e.CNFs.size() && !e.CNFs[i].Descricao.empty())
          d += Bcd(e.CNFs[i].Contador, 2) + Bcd(e.CNFs[i].Total * 100, 10) + Preenche(e.CNFs[i].Descricao, 19);
        else
          d += Bcd(0, 12) + std::string(19, ' ');
      }
      return d;
    }
    case 40: return raw(e.NumSerie);
    case 41: return bcd(10101);
    case 42: return raw(e.CNPJ);
    case 43: return raw(e.IE);
    case 44: return raw(e.IM);
    case 47: {
      std::string d(120, '0');
      d.replace(112, 4, Digitos(e.Dia.ContSangria, 4));
      d.replace(116, 4, Digitos(e.Dia.ContSuprimento, 4));
      return BcdDeDigitos(d);
    }
    case 49: {  // 20 descriptions of 16, totals of 7 BCD from 321, linked flags from 601
      std::string d(620, ' ');
      for (size_t i = 0; i < 20; ++i) {
        const size_t k = i + 1;
        const TFormaSim* f = i < e.Formas.size() ? &e.Formas[i] : nullptr;
        d.replace(16 * k - 16, 16, Preenche(f ? f->Descricao : "", 16));
        d.replace(7 * k + 314 - 1, 7, Bcd(f ? f->Total : 0, 7));
        d[600 + k - 1] = f && f->Vinculado ? 'U' : ' ';
      }
      return d;
    }
    case 51: {
      std::string d;
      for (size_t i = 0; i < 30; ++i) {
        const TRGSim* r = i < e.RGs.size() ? &e.RGs[i] : nullptr;
        d += Bcd(r ? r->Contador : 0, 2) + Preenche(r ? r->Descricao : "", 17);
      }
      return d;
    }
    case 52: return bcd(e.CDC);
    case 53: return bcd(e.GNFC);
    case 54: return bcd(e.GRG);
    case 55: return bcd(e.CCF);
    case 56: return bcd(e.CFD);
    case 57: return bcd(e.NCN);
    case 58: return raw(e.NumSerie);
    case 59: return bcd(1234);
    case 60: return raw(Preenche("BEMATECH", 15) + "MP-4000 TH FI");
    case 65: {
      uint8_t b = 0;
      if (e.NaoFiscalAberto()) b |= 0x01;
      if (e.RelatorioAberto()) b |= 0x02;
      return std::string(1, static_cast<char>(b));
    }
    case 66: return bcd(e.SubTotal());
    case 72: return BcdDeDigitos("000000" + Digitos(e.Z.COO, 6));
    case 76: return std::string(1, '\0');
    default:
      if (info.BCD) return bcd(0);
      return std::string(static_cast<size_t>(info.Bytes), '\0');
  }
}

std::string TSimBematech::BlocoTotalizadores() const {
  const TEstadoFiscal& e = fEstado;
  std::string b = Bcd(0, 436);
  auto poe = [&](size_t pos, int64_t v) { b.replace(pos - 1, 7, Bcd(v, 7)); };
  for (size_t i = 0; i < e.Aliquotas.size() && i < 16; ++i) poe(7 * i + 1, e.Aliquotas[i].Total);
  poe(113, e.Dia.I);
  poe(120, e.Dia.N);
  poe(127, e.Dia.F);
  if (fFS) {
    poe(393, e.Dia.Sangria);
    poe(400, e.Dia.Suprimento);
  } else {
    poe(197, e.Dia.Sangria);
    poe(204, e.Dia.Suprimento);
  }
  return b;
}

std::string TSimBematech::DadosUltimaZ() const {
  const TEstadoFiscal& e = fEstado;
  const TReducaoZSim& z = e.Z;
  std::string d(1242, '0');
  auto poe = [&](size_t pos, const std::string& v) { d.replace(pos - 1, v.size(), v); };
  poe(3, Digitos(z.CRO, 4));
  poe(7, Digitos(z.CRZ, 4));
  poe(11, Digitos(z.COO, 6));
  poe(17, Digitos(z.GNF, 6));
  poe(23, Digitos(z.CCF, 6));
  poe(29, Digitos(z.GRG, 6));
  poe(35, Digitos(z.CFD, 6));
  poe(41, Digitos(z.GNFC, 4));
  poe(45, Digitos(z.CFC, 4));
  // Non-fiscal slots: 1-2 are Sangria and Suprimento, then totaliser 01 in slot 2+1...
  auto slotContador = [](int slot) -> size_t { return slot <= 2 ? 161 + 4 * (slot - 1) : 49 + 4 * (slot - 3); };
  auto slotTotal = [](int slot) -> size_t { return slot <= 2 ? 1103 + 14 * (slot - 1) : 711 + 14 * (slot - 3); };
  poe(slotContador(1), Digitos(z.Totais.ContSangria, 4));
  poe(slotContador(2), Digitos(z.Totais.ContSuprimento, 4));
  poe(slotTotal(1), Digitos(z.Totais.Sangria, 14));
  poe(slotTotal(2), Digitos(z.Totais.Suprimento, 14));
  for (size_t i = 0; i < z.TotaisCNF.size() && i + 2 <= 30; ++i) {
    const int slot = static_cast<int>(i) + 2;  // totaliser 01 takes slot 2 after the index rule (index + 1)
    if (slot <= 2) continue;
    poe(slotContador(slot), Digitos(z.ContadoresCNF[i], 4));
    poe(slotTotal(slot), Digitos(z.TotaisCNF[i], 14));
  }
  for (size_t i = 0; i < z.ContadoresRG.size() && i < 30; ++i) poe(169 + 4 * i, Digitos(z.ContadoresRG[i], 4));
  poe(289, Digitos(z.CDC, 4));
  poe(293, Digitos(z.NCN, 4));
  poe(301, Digitos(z.GT, 18));
  for (size_t i = 0; i < z.TotaisAliquota.size() && i < 16; ++i) poe(319 + 14 * i, Digitos(z.TotaisAliquota[i], 14));
  poe(543, Digitos(z.Totais.I, 14));
  poe(557, Digitos(z.Totais.N, 14));
  poe(571, Digitos(z.Totais.F, 14));
  poe(627, Digitos(z.Totais.Descontos, 14));
  poe(655, Digitos(z.Totais.Acrescimos, 14));
  poe(683, Digitos(z.Totais.Cancelamentos, 14));
  poe(1237, z.Movimento.DDMMAA());
  return BcdDeDigitos(d);
}

}  // namespace vero::fiscal_printer::sim
