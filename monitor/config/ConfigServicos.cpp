#include "monitor/config/ConfigServicos.h"

#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using enum TTipoChave;

constexpr TChaveConfig kEmail[] = {
    {"Email", "NomeExibicao", Texto, "", VERO_CAMPO_CONFIG(Email.NomeExibicao)},
    {"Email", "Endereco", Texto, "", VERO_CAMPO_CONFIG(Email.Endereco)},
    {"Email", "Email", Texto, "", VERO_CAMPO_CONFIG(Email.Email)},
    {"Email", "Usuario", TextoCifrado, "", VERO_CAMPO_CONFIG(Email.Usuario)},
    {"Email", "Senha", TextoCifrado, "", VERO_CAMPO_CONFIG(Email.Senha)},
    {"Email", "Porta", Inteiro, 0, VERO_CAMPO_CONFIG(Email.Porta)},
    {"Email", "ExigeSSL", Booleano, false, VERO_CAMPO_CONFIG(Email.ExigeSSL)},
    {"Email", "ExigeTLS", Booleano, false, VERO_CAMPO_CONFIG(Email.ExigeTLS)},
    {"Email", "Confirmacao", Booleano, false, VERO_CAMPO_CONFIG(Email.Confirmacao)},
    {"Email", "SegundoPlano", Booleano, false, VERO_CAMPO_CONFIG(Email.SegundoPlano)},
    {"Email", "Codificacao", Texto, "UTF-8", VERO_CAMPO_CONFIG(Email.Codificacao)},
    {"Email", "HTML", Booleano, false, VERO_CAMPO_CONFIG(Email.HTML)},
    {"Email", "AttemptsMail", Inteiro, 3, VERO_CAMPO_CONFIG(Email.AttemptsMail)},
    {"Email", "TimeOutMail", Inteiro, 0, VERO_CAMPO_CONFIG(Email.TimeOutMail)},
    {"Email", "SSLType", Inteiro, 0, VERO_CAMPO_CONFIG(Email.SSLType)},
    {"Email", "MensagemNFe", Texto, "", VERO_CAMPO_CONFIG(Email.MensagemNFe)},
    {"Email", "AssuntoNFe", Texto, "", VERO_CAMPO_CONFIG(Email.AssuntoNFe)},
    {"Email", "MensagemCTe", Texto, "", VERO_CAMPO_CONFIG(Email.MensagemCTe)},
    {"Email", "AssuntoCTe", Texto, "", VERO_CAMPO_CONFIG(Email.AssuntoCTe)},
    {"Email", "MensagemNFSe", Texto, "", VERO_CAMPO_CONFIG(Email.MensagemNFSe)},
    {"Email", "AssuntoNFSe", Texto, "", VERO_CAMPO_CONFIG(Email.AssuntoNFSe)},
    {"Email", "MensagemMDFe", Texto, "", VERO_CAMPO_CONFIG(Email.MensagemMDFe)},
    {"Email", "AssuntoMDFe", Texto, "", VERO_CAMPO_CONFIG(Email.AssuntoMDFe)},
    {"Email", "AssuntoBPe", Texto, "", VERO_CAMPO_CONFIG(Email.AssuntoBPe)},
    {"Email", "MensagemBPe", Texto, "", VERO_CAMPO_CONFIG(Email.MensagemBPe)},
};

constexpr TChaveConfig kCEP[] = {
    {"CEP", "WebService", Inteiro, 0, VERO_CAMPO_CONFIG(CEP.WebService)},
    {"CEP", "Chave_BuscarCEP", Texto, "", VERO_CAMPO_CONFIG(CEP.Chave_BuscarCEP)},
    {"CEP", "Proxy_Host", Texto, "", VERO_CAMPO_CONFIG(CEP.Proxy_Host)},
    {"CEP", "Proxy_Port", Texto, "", VERO_CAMPO_CONFIG(CEP.Proxy_Port)},
    {"CEP", "Proxy_User", Texto, "", VERO_CAMPO_CONFIG(CEP.Proxy_User)},
    {"CEP", "IBGEAcentos", Booleano, false, VERO_CAMPO_CONFIG(CEP.IBGEAcentos)},
    {"CEP", "Proxy_Pass", TextoCifrado, "", VERO_CAMPO_CONFIG(CEP.Proxy_Pass)},
};

constexpr TChaveConfig kConsultaCNPJ[] = {
    {"ConsultaCNPJ", "Provedor", Inteiro, 0, VERO_CAMPO_CONFIG(ConsultaCNPJ.Provedor)},
    {"ConsultaCNPJ", "Usuario", TextoCifrado, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Usuario)},
    {"ConsultaCNPJ", "Senha", TextoCifrado, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Senha)},
    {"CEP", "Proxy_Host", Texto, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_Host), false, TUsoChave::LidaSemGravar},
    {"CEP", "Proxy_Port", Texto, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_Port), false, TUsoChave::LidaSemGravar},
    {"CEP", "Proxy_User", Texto, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_User), false, TUsoChave::LidaSemGravar},
    {"CEP", "Proxy_Pass", TextoCifrado, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_Pass), false, TUsoChave::LidaSemGravar},
    {"ConsultaCNPJ", "Proxy_Host", Texto, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_Host), false, TUsoChave::GravadaSemLer},
    {"ConsultaCNPJ", "Proxy_Port", Texto, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_Port), false, TUsoChave::GravadaSemLer},
    {"ConsultaCNPJ", "Proxy_User", Texto, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_User), false, TUsoChave::GravadaSemLer},
    {"ConsultaCNPJ", "Proxy_Pass", TextoCifrado, "", VERO_CAMPO_CONFIG(ConsultaCNPJ.Proxy_Pass), false,
     TUsoChave::GravadaSemLer},
};

constexpr TChaveConfig kNCM[] = {
    {"NCM", "DirNCMSalvar", Texto, "", VERO_CAMPO_CONFIG(NCM.DirNCMSalvar)},
    {"NCM", "DiasValidadeCache", Inteiro, 0, VERO_CAMPO_CONFIG(NCM.DiasValidadeCache)},
};

constexpr TChaveConfig kSEDEX[] = {
    {"SEDEX", "Contrato", Texto, "", VERO_CAMPO_CONFIG(SEDEX.Contrato)},
    {"SEDEX", "SenhaSedex", TextoCifrado, "", VERO_CAMPO_CONFIG(SEDEX.SenhaSedex)},
};

}  // namespace

TTabelaChaves ChavesEmail() { return kEmail; }
TTabelaChaves ChavesSEDEX() { return kSEDEX; }
TTabelaChaves ChavesNCM() { return kNCM; }
TTabelaChaves ChavesCEP() { return kCEP; }
TTabelaChaves ChavesConsultaCNPJ() { return kConsultaCNPJ; }

}  // namespace vero::monitor
