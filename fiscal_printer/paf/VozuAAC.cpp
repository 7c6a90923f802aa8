#include "fiscal_printer/paf/VozuAAC.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using vero::rtl::IntToStr;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {

constexpr const char* kFim = "*FIM*";

const char* kMsgSemNome = "Nome do Arquivo não Informado em: VozuAAC.NomeArquivoAux";

// Writes the file's INI layout: a section header only once a key follows,
// one empty line between sections, CR LF. A value with a line break would
// turn its tail into a line of its own, so it is refused.
class TEscritorINI {
 public:
  void Secao(std::string_view ANome) { fSecao = ANome; fAberta = false; }
  void Valor(std::string_view AChave, std::string_view AValor) {
    if (AValor.find_first_of("\r\n") != std::string_view::npos)
      throw EVozuAAC("Valor com quebra de linha não pode ser gravado em: [" + fSecao + "] " + std::string(AChave));
    if (!fAberta) {
      if (!fTexto.empty()) fTexto += "\r\n";
      fTexto += "[" + fSecao + "]\r\n";
      fAberta = true;
    }
    fTexto.append(AChave).append("=").append(AValor).append("\r\n");
  }
  const std::string& Texto() const { return fTexto; }

 private:
  std::string fTexto;
  std::string fSecao;
  bool fAberta = false;
};

std::string Chave4(const char* APrefixo, int AIndice) {
  return APrefixo + vero::foundation::IntToStrZero(AIndice, 4);
}

// The last index Chave4 can number: reading ends there, and a longer list is
// not written (its next key would be cut onto an earlier one).
const int kUltimaChave4 = static_cast<int>(vero::foundation::MaiorContador(4));

void ConferirChaves4(const char* APrefixo, int AQuantidade) {
  if (AQuantidade > kUltimaChave4 + 1)
    throw EVozuAAC("A lista de chaves " + std::string(APrefixo) + " excede o limite de " +
                   std::to_string(kUltimaChave4 + 1) + " linhas");
}

template <typename E>
E EnumDoIni(const vero::rtl::TMemIniFile& AIni, const char* AChave, int AQuantos) {
  const int v = AIni.ReadInteger("PAF", AChave, 0);
  return static_cast<E>(v >= 0 && v < AQuantos ? v : 0);
}

// Makes the rename itself durable, not only the file's bytes.
void SincronizarPasta(const std::string& AArquivo) {
  std::string pasta = vero::rtl::ExtractFileDir(vero::rtl::NativePath(AArquivo));
  if (pasta.empty()) pasta = ".";
  const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The old file stays as the backup while the new one is renamed over it: a
// hard link, so the file itself never goes missing.
void GuardarBAK(const std::string& AArquivo, const std::string& ABak) {
  const std::string atual = vero::rtl::NativePath(AArquivo);
  const std::string bak = vero::rtl::NativePath(ABak);
  if (!vero::rtl::FileExists(atual)) return;
  if (::unlink(bak.c_str()) != 0 && errno != ENOENT)
    throw vero::rtl::EFCreateError("Unable to create file \"" + ABak + "\"");
  if (::link(atual.c_str(), bak.c_str()) == 0) return;
  if (!vero::foundation::CopiarArquivo(atual, bak))
    throw vero::rtl::EFCreateError("Unable to create file \"" + ABak + "\"");
}

}  // namespace

TVozuAAC::TVozuAAC(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {}

void TVozuAAC::SetNomeArquivoAux(const std::string& AValor) {
  if (AValor == fNomeArquivoAux) return;
  fNomeArquivoAux = AValor;
  fNomeCompleto = AValor;
  if (!AValor.empty() && AValor.find_first_of("/\\") == std::string::npos)
    fNomeCompleto = vero::foundation::ApplicationPath() + AValor;
  fDtHrArquivo = 0;
}

std::string TVozuAAC::NomeArquivoBAK() const {
  return fNomeCompleto.empty() ? std::string() : vero::rtl::ChangeFileExt(fNomeCompleto, ".bak");
}

void TVozuAAC::SetParams(const vero::rtl::TStringList& AValor) {
  fParams.Clear();
  for (int i = 0; i < AValor.Count(); ++i) fParams.Add(AValor[i]);
}

void TVozuAAC::AbrirArquivo() {
  GravaLog("AbrirArquivo");
  bool continua = true;
  if (OnAntesAbrirArquivo) OnAntesAbrirArquivo(continua);
  if (!continua) {
    GravaLog("AbrirArquivo abortado");
    return;
  }
  if (fNomeArquivoAux.empty()) throw EVozuAAC_SemNomeArquivo(kMsgSemNome);
  if (!vero::rtl::FileExists(fNomeCompleto))
    throw EVozuAAC_ArqNaoEncontrado("Arquivo Auxiliar Criptografado\r\n\"" + fNomeArquivoAux +
                                    "\"\r\nnão encontrado");

  fDtHrArquivo = vero::rtl::FileAge(fNomeCompleto);
  const std::string texto = Trim(DesCriptografar(vero::foundation::CarregarArquivo(fNomeCompleto)));

  // Every file this component writes ends with its checksum line: a text
  // without one was cut short or deciphered with another key.
  const size_t p = texto.rfind("CRC:");
  if (p == std::string::npos) {
    fDtHrArquivo = 0;
  } else {
    const int64_t lido = vero::rtl::StrToInt64Def(texto.substr(p + 4, 20), -999);
    if (static_cast<uint16_t>(lido) != vero::foundation::CalcularCRC16(std::string_view(texto).substr(0, p)))
      fDtHrArquivo = 0;
  }

  vero::rtl::TMemIniFile ini;
  // Values come back as they were written, quotes included.
  ini.SetStripQuotes(false);
  ini.LoadFromText(texto);

  TVozuECFEmpresa& sh = fIdentPAF.Empresa();
  TVozuECFInfoPaf& paf = fIdentPAF.Paf();
  if (GravarDadosSH) {
    if (!ini.SectionExists("SH")) {
      fDtHrArquivo = 0;
    } else {
      sh.SetCNPJ(ini.ReadString("SH", "CNPJ", ""));
      sh.RazaoSocial = ini.ReadString("SH", "Nome", "");
      sh.Cep = ini.ReadString("SH", "Cep", "");
      sh.Cidade = ini.ReadString("SH", "Cidade", "");
      sh.Contato = ini.ReadString("SH", "Contato", "");
      sh.Email = ini.ReadString("SH", "Email", "");
      sh.Endereco = ini.ReadString("SH", "Endereco", "");
      sh.SetIE(ini.ReadString("SH", "IE", ""));
      sh.SetIM(ini.ReadString("SH", "IM", ""));
      sh.Telefone = ini.ReadString("SH", "Telefone", "");
      sh.Uf = ini.ReadString("SH", "Uf", "");
    }
  }
  if (fDtHrArquivo > 0 && GravarDadosPAF) {
    if (!ini.SectionExists("PAF")) {
      fDtHrArquivo = 0;
    } else {
      paf.Nome = ini.ReadString("PAF", "Nome", "");
      paf.SetVersao(ini.ReadString("PAF", "Versao", ""));
      paf.Linguagem = ini.ReadString("PAF", "Linguagem", "");
      paf.BancoDados = ini.ReadString("PAF", "BancoDados", "");
      paf.SistemaOperacional = ini.ReadString("PAF", "SistemaOperacional", "");
      fIdentPAF.NumeroLaudo = ini.ReadString("PAF", "NumeroLaudo", "");
      fIdentPAF.DataLaudo = vero::rtl::StrToDateDef(ini.ReadString("PAF", "EmissaoLaudo", ""), 0);
      fIdentPAF.NumeroCredencimento = ini.ReadString("PAF", "NumeroCredencimento", "");
      fIdentPAF.VersaoER = ini.ReadString("PAF", "VersaoER", "");
      paf.PrincipalExe().SetNome(ini.ReadString("PAF", "NomeExe", ""));
      paf.PrincipalExe().SetMD5(ini.ReadString("PAF", "MD5Exe", ""));
      paf.TipoFuncionamento = EnumDoIni<TVozuPAFTipoFuncionamento>(ini, "TipoFuncionamento", 3);
      paf.TipoDesenvolvimento = EnumDoIni<TVozuPAFTipoDesenvolvimento>(ini, "TipoDesenvolvimento", 3);
      paf.IntegracaoPAFECF = EnumDoIni<TVozuPAFTipoIntegracao>(ini, "IntegracaoPAFECF", 4);
      paf.PerfilRequisitos = ini.ReadString("PAF", "PerfilRequisitos", "");
      paf.UFContribuinte = ini.ReadString("PAF", "UFContribuinte", "");
    }
  }
  if (fDtHrArquivo > 0 && GravarConfigApp) {
    if (!ini.SectionExists("PAF")) {
      fDtHrArquivo = 0;
    } else {
      for (const TVozuPAFDeclaracao& d : CDeclaracoesPAF) paf.*d.Campo = ini.ReadBool("PAF", d.Nome, false);
    }
  }
  if (fDtHrArquivo <= 0) throw EVozuAAC_ArquivoInvalido("Arquivo: " + fNomeArquivoAux + " inválido");

  fIdentPAF.ArquivoListaAutenticados().SetMD5(ini.ReadString("PAF", "MD5", ""));

  // Every line is checked before the list is replaced: a bad date keeps the
  // printers that were loaded before.
  TVozuAACECFs lidos;
  for (int i = 0; i <= kUltimaChave4; ++i) {
    const std::string linha = ini.ReadString("ECFs", Chave4("ECF_", i), kFim);
    if (linha == kFim) break;
    lidos.New()->SetLinhaDados(linha);
  }
  TVozuAACECFs& ecfs = fIdentPAF.ECFsAutorizados();
  ecfs.Clear();
  while (lidos.Count() > 0) ecfs.Add(lidos.Extract(lidos.First()));

  fParams.Clear();
  for (int i = 0; i <= kUltimaChave4; ++i) {
    const std::string linha = ini.ReadString("Params", Chave4("L_", i), kFim);
    if (linha == kFim) break;
    fParams.Add(linha);
  }

  if (OnDepoisAbrirArquivo) OnDepoisAbrirArquivo(*this);
}

std::string TVozuAAC::MontarTextoArquivo() {
  const TVozuECFEmpresa& sh = fIdentPAF.Empresa();
  TVozuECFInfoPaf& paf = fIdentPAF.Paf();
  TEscritorINI ini;

  if (GravarDadosSH) {
    ini.Secao("SH");
    ini.Valor("CNPJ", sh.CNPJ());
    ini.Valor("Nome", sh.RazaoSocial);
    ini.Valor("Cep", sh.Cep);
    ini.Valor("Cidade", sh.Cidade);
    ini.Valor("Contato", sh.Contato);
    ini.Valor("Email", sh.Email);
    ini.Valor("Endereco", sh.Endereco);
    ini.Valor("IE", sh.IE());
    ini.Valor("IM", sh.IM());
    ini.Valor("Telefone", sh.Telefone);
    ini.Valor("Uf", sh.Uf);
  }

  ini.Secao("PAF");
  if (GravarDadosPAF) {
    ini.Valor("Nome", paf.Nome);
    ini.Valor("Versao", paf.Versao());
    ini.Valor("Linguagem", paf.Linguagem);
    ini.Valor("BancoDados", paf.BancoDados);
    ini.Valor("SistemaOperacional", paf.SistemaOperacional);
    ini.Valor("NumeroLaudo", fIdentPAF.NumeroLaudo);
    ini.Valor("EmissaoLaudo", vero::rtl::DateToStr(fIdentPAF.DataLaudo));
    ini.Valor("NumeroCredencimento", fIdentPAF.NumeroCredencimento);
    ini.Valor("VersaoER", fIdentPAF.VersaoER);
    ini.Valor("NomeExe", paf.PrincipalExe().Nome());
    ini.Valor("MD5Exe", paf.PrincipalExe().MD5());
    ini.Valor("TipoFuncionamento", IntToStr(static_cast<int>(paf.TipoFuncionamento)));
    ini.Valor("TipoDesenvolvimento", IntToStr(static_cast<int>(paf.TipoDesenvolvimento)));
    ini.Valor("IntegracaoPAFECF", IntToStr(static_cast<int>(paf.IntegracaoPAFECF)));
    ini.Valor("PerfilRequisitos", paf.PerfilRequisitos);
    ini.Valor("UFContribuinte", paf.UFContribuinte);
  }
  if (GravarConfigApp)
    for (const TVozuPAFDeclaracao& d : CDeclaracoesPAF) ini.Valor(d.Nome, paf.*d.Campo ? "1" : "0");
  ini.Valor("MD5", fIdentPAF.ArquivoListaAutenticados().MD5());

  ini.Secao("ECFs");
  const TVozuAACECFs& ecfs = fIdentPAF.ECFsAutorizados();
  ConferirChaves4("ECF_", ecfs.Count());
  for (int i = 0; i < ecfs.Count(); ++i) {
    // A "|" would shift the fields of the line and make the file unreadable.
    if (ecfs[i]->NumSerie.find('|') != std::string::npos)
      throw EVozuAAC("Número de série com \"|\" não pode ser gravado: " + ecfs[i]->NumSerie);
    ini.Valor(Chave4("ECF_", i), ecfs[i]->GetLinhaDados());
  }

  ini.Secao("Params");
  ConferirChaves4("L_", fParams.Count());
  for (int i = 0; i < fParams.Count(); ++i) {
    // Reading stops at this line: the lines after it would be lost.
    if (fParams[i] == kFim) throw EVozuAAC("Linha de parâmetro \"*FIM*\" não pode ser gravada: L_" +
                                           vero::foundation::IntToStrZero(i, 4));
    ini.Valor(Chave4("L_", i), fParams[i]);
  }

  if (GravarDadosSH && GravarDadosPAF) {
    ini.Secao("CHK");
    ini.Valor("CRC16", IntToStr(vero::foundation::CalcularCRC16(sh.RazaoSocial + sh.CNPJ() + sh.IE() + sh.IM() +
                                                                 paf.Nome + paf.Versao() +
                                                                 paf.PrincipalExe().MD5())));
  }

  const std::string& texto = ini.Texto();
  return texto + "CRC:" + IntToStr(vero::foundation::CalcularCRC16(texto)) + "\r\n";
}

void TVozuAAC::GravarArqRegistro() {
  GravaLog("GravarArqRegistro");
  bool continua = true;
  if (OnAntesGravarArquivo) OnAntesGravarArquivo(continua);
  if (!continua) {
    GravaLog("GravarArqRegistro abortado");
    return;
  }
  if (fNomeArquivoAux.empty()) throw EVozuAAC_SemNomeArquivo(kMsgSemNome);
  const TVozuECFEmpresa& sh = fIdentPAF.Empresa();
  if (GravarDadosSH && (sh.RazaoSocial.empty() || sh.CNPJ().empty()))
    throw EVozuAAC_ArquivoInvalido("SH_RazaoSocial e/ou SH_CNPJ não informados");
  const TVozuECFInfoPaf& paf = fIdentPAF.Paf();
  if (GravarDadosPAF && (paf.Nome.empty() || paf.Versao().empty()))
    throw EVozuAAC_ArquivoInvalido("PAF_Nome e/ou PAF_Versao não informados");

  try {
    const std::string dados = Criptografar(MontarTextoArquivo());
    if (CriarBAK) GuardarBAK(fNomeCompleto, NomeArquivoBAK());
    // Temporary file, flushed, renamed over the old one.
    vero::rtl::ReplaceFile(fNomeCompleto, dados);
    if (EfetuarFlush) SincronizarPasta(fNomeCompleto);
  } catch (...) {
    // Memory may now hold what the disk does not: the next check reads the
    // file again.
    fDtHrArquivo = 0;
    throw;
  }
  fDtHrArquivo = vero::rtl::FileAge(fNomeCompleto);

  if (OnDepoisGravarArquivo) OnDepoisGravarArquivo(*this);
}

void TVozuAAC::VerificarRecarregarArquivo() {
  if (fDtHrArquivo <= 0 || vero::rtl::FileAge(fNomeCompleto) != fDtHrArquivo) AbrirArquivo();
}

TVozuAACECF* TVozuAAC::AchaECF(const std::string& NumSerie) {
  GravaLog("AchaECF( " + NumSerie + " )");
  VerificarRecarregarArquivo();
  const std::string procurado = Trim(NumSerie);
  for (TVozuAACECF* ecf : fIdentPAF.ECFsAutorizados()) {
    if (Trim(ecf->NumSerie) == procurado) {
      GravaLog("  Ok");
      return ecf;
    }
  }
  GravaLog("  Falha");
  return nullptr;
}

int32_t TVozuAAC::AchaIndiceECF(const std::string& NumSerie) {
  VerificarRecarregarArquivo();
  const TVozuAACECFs& ecfs = fIdentPAF.ECFsAutorizados();
  for (int i = 0; i < ecfs.Count(); ++i)
    if (ecfs[i]->NumSerie == NumSerie) return i;
  return -1;
}

int32_t TVozuAAC::VerificarGTECF(const std::string& NumSerie, double& ValorGT) {
  GravaLog("VerificarGTECF( " + NumSerie + ", " + vero::rtl::FloatToStr(ValorGT) + " )");
  int32_t resultado = 0;
  const TVozuECFInfoPaf& paf = fIdentPAF.Paf();

  if (TVozuAACECF* ecf = AchaECF(NumSerie)) {
    const double guardado = ArredondarGT(ecf->ValorGT());
    if (guardado != ArredondarGT(ValorGT)) {
      ValorGT = guardado;
      resultado = -2;
      if (paf.RecompoeGT && VerificarRecomporValorGT) {
        GravaLog("  OnVerificarRecomporValorGT");
        double novo = guardado;
        VerificarRecomporValorGT(NumSerie, novo);
        if (ArredondarGT(novo) != guardado) {
          GravaLog("    Recompondo");
          AtualizarGTECF(NumSerie, novo);
          resultado = 0;
        }
      }
    }
    return resultado;
  }

  resultado = -1;
  if (paf.RecompoeNumSerie && VerificarRecomporNumSerie) {
    GravaLog("  OnVerificarRecomporNumSerie");
    int32_t cro = 0;
    int32_t cni = 0;
    VerificarRecomporNumSerie(NumSerie, ValorGT, cro, cni);
    if (cro > 0) {
      GravaLog("    Recompondo");
      auto ecf = std::make_unique<TVozuAACECF>();
      ecf->NumSerie = NumSerie;
      ecf->CRO = cro;
      ecf->DtHrAtualizado = vero::rtl::Now();
      ecf->SetValorGT(ValorGT);
      ecf->CNI = cni;
      fIdentPAF.ECFsAutorizados().Add(std::move(ecf));
      GravarArqRegistro();
      resultado = 0;
    }
  }
  return resultado;
}

void TVozuAAC::AtualizarGTECF(const std::string& NumSerie, double ValorGT) {
  TVozuAACECF* ecf = AchaECF(NumSerie);
  if (ecf == nullptr) {
    GravaLog("AtualizarGTECF - NumSerie: " + NumSerie + " - nao encontrado");
    throw EVozuAAC_NumSerieNaoEncontrado("Erro ao atualivar Valor do G.T.\r\n ECF: " + NumSerie + " não encontrado");
  }
  if (ArredondarGT(ValorGT) == ArredondarGT(ecf->ValorGT())) return;

  GravaLog("AtualizarGTECF - NumSerie: " + NumSerie + " - De:" + vero::rtl::FormatFloat("###,###,##0.00", ecf->ValorGT()) +
           " Para:" + vero::rtl::FormatFloat("###,###,##0.00", ValorGT));
  ecf->SetValorGT(ValorGT);
  ecf->DtHrAtualizado = vero::rtl::Now();

  TVozuAACECFs& ecfs = fIdentPAF.ECFsAutorizados();
  if (!GravarTodosECFs && ecfs.Count() > 1) {
    auto unico = std::make_unique<TVozuAACECF>(*ecf);
    ecfs.Clear();
    ecfs.Add(std::move(unico));
  }
  GravarArqRegistro();
}

std::string TVozuAAC::GetChave() {
  std::string chave;
  if (OnGetChave) OnGetChave(chave);
  if (chave.empty()) throw EVozuAAC_SemChave("Chave não informada ou Evento VozuAAC.OnGetChave não programado");
  return chave;
}

std::string TVozuAAC::Criptografar(const std::string& Dados) {
  if (!OnCrypt) return vero::foundation::StrCrypt(Dados, GetChave());
  std::string resposta;
  OnCrypt(Dados, resposta);
  if (resposta.empty()) throw EVozuAAC_SemResposta("Evento VozuACC.OnCrypt não informou a resposta");
  return resposta;
}

std::string TVozuAAC::DesCriptografar(const std::string& Dados) {
  if (!OnDeCrypt) return vero::foundation::StrCrypt(Dados, GetChave());
  std::string resposta;
  OnDeCrypt(Dados, resposta);
  if (resposta.empty()) throw EVozuAAC_SemResposta("Evento VozuACC.OnDeCrypt não informou a resposta");
  return resposta;
}

void TVozuAAC::GravaLog(const std::string& ATexto) {
  if (ArqLOG.empty()) return;
  try {
    vero::foundation::AnexarLinhaLog(ArqLOG,
                                     vero::rtl::FormatDateTime("dd/mm hh:nn:ss:zzz", vero::rtl::Now()) + " - " + ATexto);
  } catch (...) {
    // A log that cannot be written must not stop the fiscal operation.
  }
}

}  // namespace vero::fiscal_printer
