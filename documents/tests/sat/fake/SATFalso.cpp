// A SAT library of our own for the tests: the sixteen exports answer the way
// a device does (pipe-delimited, the caller's session first), keep every
// answer for ConsultarNumeroSessao, sign the sales and cancellations they
// receive, and a few extra exports steer it into answering another session,
// an error code, an empty text or late.

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "CFeFalso.h"

namespace {

enum Modo { mNormal = 0, mOutraSessao = 1, mErro = 2, mVazio = 3, mAtraso = 4 };

struct Estado {
  std::string chave = "12345678";
  std::map<int32_t, std::string> sessoes;
  std::string ultimaFiscal;
  std::string ultimaChamada;
  int modo = mNormal;
  int vezes = 0;
  int atrasoMs = 0;
  int camposStatus = 28;
  std::string resposta;
  int numeroCFe = 0;
  satfalso::TDocumentoAssinado ultimaVenda;
};

// A program that loads the library itself (the monitor under a black-box
// test) is steered at load time: SATFALSO_MODO="modo,vezes,atrasoMs".
Estado Inicial() {
  Estado e;
  if (const char* modo = std::getenv("SATFALSO_MODO"))
    std::sscanf(modo, "%d,%d,%d", &e.modo, &e.vezes, &e.atrasoMs);
  return e;
}

Estado& E() {
  static Estado estado = Inicial();
  return estado;
}

std::string Base64(const std::string& in) {
  static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
    out += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], t[v & 63]};
  }
  if (i + 1 == in.size()) {
    const uint32_t v = uint8_t(in[i]) << 16;
    out += {t[v >> 18], t[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == in.size()) {
    const uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
    out += {t[v >> 18], t[(v >> 12) & 63], t[(v >> 6) & 63], '='};
  }
  return out;
}

std::string S(const char* p) { return p ? std::string(p) : std::string("<null>"); }

void Anota(const std::string& chamada) { E().ultimaChamada = chamada; }

// Keeps the true answer under its session, then applies the steering mode.
const char* Responde(int32_t sessao, const std::string& corpo, const char* prefixo, bool guardar = true) {
  Estado& e = E();
  std::string texto = std::to_string(sessao) + "|" + corpo;
  if (guardar) e.sessoes[sessao] = texto;
  int modo = mNormal;
  if (e.vezes > 0) {
    modo = e.modo;
    --e.vezes;
  }
  switch (modo) {
    case mOutraSessao:
      texto = std::to_string((sessao + 7) % 1000000) + "|" + corpo;
      break;
    case mErro:
      texto = std::to_string(sessao) + "|" + prefixo + "099|Erro desconhecido||";
      break;
    case mVazio:
      texto.clear();
      break;
    case mAtraso:
      std::this_thread::sleep_for(std::chrono::milliseconds(e.atrasoMs));
      break;
    default:
      break;
  }
  e.resposta = texto;
  return e.resposta.c_str();
}

// The device's answer to a wrong activation code, or nullptr when it is right.
const char* ConfereCodigo(int32_t sessao, const char* codigo, const char* prefixo) {
  if (codigo && E().chave == codigo) return nullptr;
  return Responde(sessao, std::string(prefixo) + "001|Código de ativação inválido||", prefixo);
}

const char* Simples(const char* nome, int32_t sessao, const char* codigo, const char* prefixo, const char* msg) {
  Anota(std::string(nome) + "|" + std::to_string(sessao) + "|" + S(codigo));
  if (const char* r = ConfereCodigo(sessao, codigo, prefixo)) return r;
  return Responde(sessao, std::string(prefixo) + "000|" + msg + "||", prefixo);
}

const char* Fiscal(int32_t sessao, const std::string& corpo, const char* prefixo) {
  const char* r = Responde(sessao, corpo, prefixo);
  E().ultimaFiscal = E().sessoes[sessao];
  return r;
}

const char* cStatus28 =
    "|10000|Resposta com sucesso|||900004019|DHCP|010.000.000.108|30:40:03:19:19:40|255.255.255.000|"
    "010.000.000.001|010.000.000.001|010.000.000.001|CONECTADO|ALTO|4 GB|260 MB|20150912113321|01.00.00|00.07|"
    "35150908723218000186599000040190000723645630|00000000000000000000000000000000000000000000|"
    "00000000000000000000000000000000000000000001|20150912104828|20150912113039|20150708|20200708|2";
const char* cStatus27 =
    "|10000|Resposta com sucesso|||900004019|DHCP|010.000.000.108|30:40:03:19:19:40|255.255.255.000|"
    "010.000.000.001|010.000.000.001|010.000.000.001|NAO_CONECTADO|BAIXO|4 GB|260 MB|20150912113321|01.00.00|0,08|"
    "35150908723218000186599000040190000723645630|00000000000000000000000000000000000000000000|"
    "20150912104828|20150912113039|20150708|20200708|BLOQUEIO_SEFAZ";

}  // namespace

extern "C" {

// ---- the test's controls ----

void SATFalso_Reiniciar() { E() = Estado(); }
void SATFalso_Modo(int modo, int vezes, int atrasoMs) {
  E().modo = modo;
  E().vezes = vezes;
  E().atrasoMs = atrasoMs;
}
void SATFalso_CamposStatus(int campos) { E().camposStatus = campos; }
const char* SATFalso_UltimaChamada() { return E().ultimaChamada.c_str(); }
const char* SATFalso_Chave() { return E().chave.c_str(); }

// ---- the SAT functions ----

const char* AssociarAssinatura(int32_t sessao, const char* codigo, const char* cnpj, const char* assinatura) {
  Anota("AssociarAssinatura|" + std::to_string(sessao) + "|" + S(codigo) + "|" + S(cnpj) + "|" + S(assinatura));
  if (const char* r = ConfereCodigo(sessao, codigo, "13")) return r;
  return Responde(sessao, "13000|Assinatura do AC Registrada||", "13");
}

const char* AtivarSAT(int32_t sessao, int32_t sub, const char* codigo, const char* cnpj, int32_t uf) {
  Anota("AtivarSAT|" + std::to_string(sessao) + "|" + std::to_string(sub) + "|" + S(codigo) + "|" + S(cnpj) + "|" +
        std::to_string(uf));
  if (codigo) E().chave = codigo;
  return Responde(sessao, "04000|Ativado corretamente|||" + Base64("CSR de " + S(cnpj)), "04");
}

const char* AtualizarSoftwareSAT(int32_t sessao, const char* codigo) {
  return Simples("AtualizarSoftwareSAT", sessao, codigo, "14", "Software Atualizado com Sucesso");
}

#ifndef SATFALSO_SEM_BLOQUEAR
const char* BloquearSAT(int32_t sessao, const char* codigo) {
  return Simples("BloquearSAT", sessao, codigo, "16", "Equipamento SAT será bloqueado");
}
#endif

const char* CancelarUltimaVenda(int32_t sessao, const char* codigo, const char* chave, const char* dados) {
  Anota("CancelarUltimaVenda|" + std::to_string(sessao) + "|" + S(codigo) + "|" + S(chave) + "|" + S(dados));
  if (const char* r = ConfereCodigo(sessao, codigo, "07")) return r;
  Estado& e = E();
  // Only the last sale can be cancelled.
  if (!e.ultimaVenda.Chave.empty() && S(chave) != "CFe" + e.ultimaVenda.Chave)
    return Fiscal(sessao, "07007|0000|Chave de acesso não corresponde ao último CF-e-SAT emitido|||", "07");
  const auto canc = satfalso::MontarCFeCanc(S(dados), ++e.numeroCFe, e.ultimaVenda.XML);
  if (canc.XML.empty()) return Fiscal(sessao, "07098|1999|" + canc.Erro + "|||", "07");
  return Fiscal(sessao,
                "07000|0000|Cupom cancelado com sucesso + conteúdo CF-e-SAT cancelado|||" + Base64(canc.XML) +
                    "|20150911175921|CFe" + canc.Chave + "|" + canc.Valor + "|" + canc.CNPJCPF + "|" +
                    canc.AssinaturaQRCODE,
                "07");
}

const char* ComunicarCertificadoICPBRASIL(int32_t sessao, const char* codigo, const char* certificado) {
  Anota("ComunicarCertificadoICPBRASIL|" + std::to_string(sessao) + "|" + S(codigo) + "|" + S(certificado));
  if (const char* r = ConfereCodigo(sessao, codigo, "05")) return r;
  return Responde(sessao, "05000|Certificado transmitido com sucesso||", "05");
}

const char* ConfigurarInterfaceDeRede(int32_t sessao, const char* codigo, const char* dados) {
  Anota("ConfigurarInterfaceDeRede|" + std::to_string(sessao) + "|" + S(codigo) + "|" + S(dados));
  if (const char* r = ConfereCodigo(sessao, codigo, "12")) return r;
  return Responde(sessao, "12000|Rede Configurada com Sucesso||", "12");
}

const char* ConsultarNumeroSessao(int32_t sessao, const char* codigo, int32_t consultada) {
  Anota("ConsultarNumeroSessao|" + std::to_string(sessao) + "|" + S(codigo) + "|" + std::to_string(consultada));
  if (const char* r = ConfereCodigo(sessao, codigo, "11")) return r;
  auto it = E().sessoes.find(consultada);
  if (it == E().sessoes.end()) return Responde(sessao, "11003|Sessão não existe||", "11", false);
  // The kept answer, with its own session, replayed as it was.
  const std::string guardada = it->second;
  return Responde(consultada, guardada.substr(guardada.find('|') + 1), "11", false);
}

const char* ConsultarSAT(int32_t sessao) {
  Anota("ConsultarSAT|" + std::to_string(sessao));
  return Responde(sessao, "08000|SAT em operação||", "08");
}

const char* ConsultarStatusOperacional(int32_t sessao, const char* codigo) {
  Anota("ConsultarStatusOperacional|" + std::to_string(sessao) + "|" + S(codigo));
  if (const char* r = ConfereCodigo(sessao, codigo, "10")) return r;
  const char* status = E().camposStatus == 27 ? cStatus27 : cStatus28;
  return Responde(sessao, status + 1, "10");
}

const char* DesbloquearSAT(int32_t sessao, const char* codigo) {
  return Simples("DesbloquearSAT", sessao, codigo, "17", "Equipamento SAT será desbloqueado");
}

const char* EnviarDadosVenda(int32_t sessao, const char* codigo, const char* dados) {
  Anota("EnviarDadosVenda|" + std::to_string(sessao) + "|" + S(codigo) + "|" + S(dados));
  if (const char* r = ConfereCodigo(sessao, codigo, "06")) return r;
  Estado& e = E();
  const auto cfe = satfalso::MontarCFe(S(dados), e.numeroCFe + 1);
  if (cfe.XML.empty()) return Fiscal(sessao, "06010|1999|" + cfe.Erro + "|||", "06");
  ++e.numeroCFe;
  e.ultimaVenda = cfe;
  return Fiscal(sessao,
                "06000|0000|Emitido com sucesso + conteúdo notas.|||" + Base64(cfe.XML) + "|20150718154423|CFe" +
                    cfe.Chave + "|" + cfe.Valor + "|" + cfe.CNPJCPF + "|" + cfe.AssinaturaQRCODE,
                "06");
}

const char* ExtrairLogs(int32_t sessao, const char* codigo) {
  Anota("ExtrairLogs|" + std::to_string(sessao) + "|" + S(codigo));
  if (const char* r = ConfereCodigo(sessao, codigo, "15")) return r;
  return Responde(sessao,
                  "15000|Transferência completa|||" +
                      Base64("20190620125201|SAT-SEFAZ|erro|Erro ao transmitir lote\r\n20190620125210|AC-SAT|info|Sessão recebida\r\n"),
                  "15");
}

const char* TesteFimAFim(int32_t sessao, const char* codigo, const char* dados) {
  Anota("TesteFimAFim|" + std::to_string(sessao) + "|" + S(codigo) + "|" + S(dados));
  if (const char* r = ConfereCodigo(sessao, codigo, "09")) return r;
  return Responde(sessao, "09000|Emitido com sucesso|||" + Base64(S(dados)) + "|", "09");
}

const char* TrocarCodigoDeAtivacao(int32_t sessao, const char* codigo, int32_t opcao, const char* novo,
                                   const char* confirmacao) {
  Anota("TrocarCodigoDeAtivacao|" + std::to_string(sessao) + "|" + S(codigo) + "|" + std::to_string(opcao) + "|" +
        S(novo) + "|" + S(confirmacao));
  const bool codigoCerto = opcao == 2 ? S(codigo) == "emergencia" : S(codigo) == E().chave;
  if (!codigoCerto) return Responde(sessao, "18001|Código de ativação inválido||", "18");
  if (S(novo) != S(confirmacao)) return Responde(sessao, "18003|Confirmação do código diferente||", "18");
  E().chave = S(novo);
  return Responde(sessao, "18000|Código de ativação alterado com sucesso||", "18");
}

#ifndef SATFALSO_SEM_ULTIMA_SESSAO
const char* ConsultarUltimaSessaoFiscal(int32_t sessao, const char* codigo) {
  Anota("ConsultarUltimaSessaoFiscal|" + std::to_string(sessao) + "|" + S(codigo));
  if (const char* r = ConfereCodigo(sessao, codigo, "19")) return r;
  if (E().ultimaFiscal.empty()) return Responde(sessao, "11003|Sessão não existe||", "19", false);
  const std::string guardada = E().ultimaFiscal;
  const int32_t original = std::stoi(guardada.substr(0, guardada.find('|')));
  return Responde(original, guardada.substr(guardada.find('|') + 1), "19", false);
}
#endif

}  // extern "C"
