// The software-house page, the RFD's SH_ fields and the private key that
// signs the fiscal record files, all kept in "swh.ini" beside the program.

#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/ArquivoSoftwareHouse.h"

namespace vero::monitor {

namespace {

// The page's edits, by the file field they hold.
struct TEditSwH {
  std::string_view Controle;
  std::string TDadosSwH::*Campo;
};
constexpr TEditSwH kEdits[] = {
    {"edSH_CNPJ", &TDadosSwH::CNPJ},
    {"edSH_RazaoSocial", &TDadosSwH::RazaoSocial},
    {"edSH_COO", &TDadosSwH::COO},
    {"edSH_IE", &TDadosSwH::IE},
    {"edSH_IM", &TDadosSwH::IM},
    {"edSH_Aplicativo", &TDadosSwH::Aplicativo},
    {"edSH_NumeroAP", &TDadosSwH::NumeroAplicativo},
    {"edSH_VersaoAP", &TDadosSwH::VersaoAplicativo},
    {"edSH_Linha1", &TDadosSwH::Linha1},
    {"edSH_Linha2", &TDadosSwH::Linha2},
    {"edSH_Site", &TDadosSwH::Site},
};

// The sub-page of pgSwHouse with the key editor.
constexpr int kPaginaChaveRSA = 1;

std::string ArquivoSwH() { return CaminhoCompleto(kArquivoSwH); }

bool EhPEM(const std::string& texto) { return texto.compare(0, 5, "-----") == 0; }

TDadosSwH DadosDaPagina(const TControles& controles) {
  TDadosSwH d;
  for (const TEditSwH& e : kEdits) d.*e.Campo = controles.Obter<TEdit>(e.Controle).Text();
  return d;
}

void PaginaParaRFD(const TControles& controles, vero::fiscal_printer::TVozuRFD& rfd) {
  const TDadosSwH d = DadosDaPagina(controles);
  rfd.SetSH_RazaoSocial(d.RazaoSocial);
  rfd.SetSH_COO(d.COO);
  rfd.SetSH_CNPJ(d.CNPJ);
  rfd.SetSH_IE(d.IE);
  rfd.SetSH_IM(d.IM);
  rfd.SetSH_NomeAplicativo(d.Aplicativo);
  rfd.SetSH_NumeroAplicativo(d.NumeroAplicativo);
  rfd.SetSH_VersaoAplicativo(d.VersaoAplicativo);
  rfd.SetSH_Linha1(d.Linha1);
  rfd.SetSH_Linha2(d.Linha2);
}

constexpr std::string_view kMarcaBOM = "\xEF\xBB\xBF";

// The file's bytes; none when there is no file (it reads as empty values).
std::string BytesSwH(const std::string& arquivo) {
  return vero::rtl::FileExists(arquivo) ? vero::rtl::LerArquivoComum(arquivo) : std::string();
}

// Those bytes read as the INI file they are.
void CarregarSwH(vero::rtl::TMemIniFile& ini, std::string_view bytes) {
  if (bytes.starts_with(kMarcaBOM)) bytes.remove_prefix(kMarcaBOM.size());
  ini.LoadFromText(bytes);
}

// The key VozuEAD1GetChavePrivada gives, from a reading of the file already
// made; empty where it raises.
// The key typed on the page, when the file holds none.
std::string ChaveDaPagina(const TControles& controles) {
  const std::string memo = controles.Obter<TMemo>("mRSAKey").Text();
  return EhPEM(memo) ? memo : std::string();
}

std::string ChaveDe(const vero::rtl::TCustomIniFile& ini, int hashSenha, const TControles& controles) {
  std::string chave = LerRSASwH(ini, hashSenha);
  if (chave.empty()) chave = ChaveDaPagina(controles);
  return chave;
}

}  // namespace

void TFrmVeroRevaruz::LerSoftwareHouse() {
  const std::string arquivo = ArquivoSwH();
  if (!vero::rtl::FileExists(arquivo)) return;

  // One reading for the page and the key: every load reads it.
  vero::rtl::TMemIniFile ini(arquivo);
  TDadosSwH d;
  const bool valido = LerDadosSwH(ini, FHashSenha, d);
  fControles.Obter<TEdit>("edSH_CNPJ").SetText(d.CNPJ);
  if (!valido) throw vero::rtl::Exception("Arquivo \"swh.ini\" inválido.");
  for (const TEditSwH& e : kEdits) fControles.Obter<TEdit>(e.Controle).SetText(d.*e.Campo);
  PaginaParaRFD(fControles, RFDDaFamiliaECF(ComponenteFamilia("ECF")));

  // The key itself never reaches the page.
  TMemo& mRSAKey = fControles.Obter<TMemo>("mRSAKey");
  if (!ChaveDe(ini, FHashSenha, fControles).empty()) {
    mRSAKey.SetText(
        "- Chave válida encontrada no arquivo \"swh.ini\"\r\n- Conteudo omitido por segurança. \r\n"
        "- Chave será utilizada para assinatura digital");
  } else {
    mRSAKey.SetText("ATENÇÃO: Chave RSA Privada NÃO pode ser lida no arquivo \"swh.ini\".");
  }
}

void TFrmVeroRevaruz::LerChavePrivadaSwH(std::string& chave) {
  chave.clear();
  vero::rtl::TMemIniFile ini(ArquivoSwH());
  chave = LerRSASwH(ini, FHashSenha);
}

void TFrmVeroRevaruz::GravarSoftwareHouse() {
  vero::fiscal_printer::TVozuRFD& rfd = RFDDaFamiliaECF(ComponenteFamilia("ECF"));
  PaginaParaRFD(fControles, rfd);

  // The key in use and the keys kept come from one reading of the file.
  const std::string arquivo = ArquivoSwH();
  const std::string antes = BytesSwH(arquivo);
  vero::rtl::TMemIniFile ini;
  CarregarSwH(ini, antes);
  const std::string atual = ChaveDe(ini, FHashSenha, fControles);

  TDadosSwH d = DadosDaPagina(fControles);
  // The file keeps the CNPJ as the RFD holds it (digits only).
  d.CNPJ = rfd.SH_CNPJ();
  const std::string memo = fControles.Obter<TMemo>("mRSAKey").Text();
  const std::string rsa = EhPEM(memo) ? vero::rtl::Trim(memo) : std::string();

  GravarDadosSwH(ini, FHashSenha, d, rsa);
  // Every save writes the same values again: bytes the file already holds
  // need no new file (the cipher gives the same text for the same keys).
  std::string depois = ini.GetText();
  if (antes.starts_with(kMarcaBOM)) depois.insert(0, kMarcaBOM);
  if (depois != antes) {
    vero::rtl::TMemIniFile doArquivo(arquivo);
    GravarDadosSwH(doArquivo, FHashSenha, d, rsa);
    doArquivo.UpdateFile();
  }

  if (rsa.empty() && atual.empty() && fControles.Obter<TCheckBox>("chRFD").Checked()) {
    fControles.Obter<TPageControl>("pgSwHouse").SetActivePageIndex(kPaginaChaveRSA);
    throw vero::rtl::Exception("Para trabalhar com RFD é necessário definir uma Chave Privada");
  }
  GravarLog("Dados da Sw.House gravados com sucesso");
}

void TFrmVeroRevaruz::VozuEAD1GetChavePrivada(std::string& chave) {
  LerChavePrivadaSwH(chave);
  if (chave.empty()) chave = ChaveDaPagina(fControles);
  if (chave.empty())
    throw vero::rtl::Exception(
        "Chave RSA Privada não especificada.\r\n- Selecione a aba \"Chave RSA\"\r\n- Calcule sua Chave Privada\r\n"
        "- Salve as configurações\r\n- Distribua a sua Chave Privada com o arquivo \r\n  criptografado \"swh.ini\"");
}

}  // namespace vero::monitor
