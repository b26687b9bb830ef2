; SPDX-License-Identifier: GPL-3.0-or-later
; Per-user installer of the Windows program: no administrator needed.
; makensis -WX -DVERSION=1.0.2 -DSTAGE=<folder with sorvane.exe> -DOUTFILE=<setup.exe> -DICON=<icon.ico>
;          -DWIZARD=<164x314 .bmp> -DFILELIST=<uninstall-files.nsh> sorvane.nsi
; A 64-bit installer for the 64-bit program (it runs where the program runs).
Target amd64-unicode
!include "MUI2.nsh"
!include "LogicLib.nsh"

!define NAME "Sorvane"
!define UNINSTALL_PARENT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_PARENT}\${NAME}"
!define MENU_KEY "Software\Classes\Directory\shell\${NAME}"
!define CLASSES_DIRECTORY "Software\Classes\Directory"
; Held by a running Sorvane (RUNNING_MUTEX in app/winfiles_win32.h).
!define RUNNING_MUTEX "Local\SorvaneRunning"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${NAME} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\sorvane.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The language is asked for first, the system's preselected; the uninstaller
; speaks the one chosen at install.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_WINDOWTITLE "$(LANGDLL_TITLE)"
!define MUI_LANGDLL_INFO "$(LANGDLL_INFO)"
!include /CHARSET=UTF8 "${__FILEDIR__}/sorvane-languages.nsh"
!insertmacro MUI_RESERVEFILE_LANGDLL

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${NAME}"
VIAddVersionKey "LegalCopyright" "${NAME}"

; Waits until no Sorvane runs: files in use could be neither replaced nor
; removed. Silent (/S), or when the user cancels, it ends with exit code 2.
!macro WAIT_FOR_SORVANE un
Function ${un}WaitForSorvane
  check:
    ; SYNCHRONIZE access is enough to find the mutex.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    IntPtrCmp $0 0 done
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(SORVANE_RUNNING)" \
      /SD IDCANCEL IDRETRY check
    SetErrorLevel 2
    Quit
  done:
FunctionEnd
!macroend
!insertmacro WAIT_FOR_SORVANE ""
!insertmacro WAIT_FOR_SORVANE "un."

Function .onInit
  SetShellVarContext current
  !insertmacro MUI_LANGDLL_DISPLAY
  Call WaitForSorvane
FunctionEnd

Function un.onInit
  SetShellVarContext current
  !insertmacro MUI_UNGETLANGUAGE
  Call un.WaitForSorvane
FunctionEnd

; The uninstaller runs from a copy of itself in %TEMP% ("~nsu1.tmp\Un.exe"),
; so that it can remove uninstall.exe; a running program cannot remove itself.
; NSIS asks for its removal at the next restart, which needs administrator
; rights (the list of such removals is the machine's) that this per-user
; uninstaller does not have.
; Once this process has ended, a hidden command shell removes that copy and
; its folder, trying once a second for a minute, and touches nothing else.
Function un.onUninstSuccess
  StrCpy $0 "$TEMP\~nsu"
  StrLen $1 $0
  StrCpy $2 "$EXEDIR" $1
  ${If} $2 == $0
    SetOutPath "$TEMP" ; the shell's own folder could not be removed
    Exec `"$SYSDIR\cmd.exe" /d /s /c "for /l %i in (1,1,60) do @(ping -n 2 127.0.0.1 >nul & del /f /q "$EXEPATH" 2>nul & rmdir "$EXEDIR" 2>nul & if not exist "$EXEDIR" exit)"`
  ${EndIf}
FunctionEnd

; $var = 1 when the key does not exist yet (this install makes it), else 0;
; an earlier install's record (value `flag`) is kept.
!macro NOTE_KEY_MADE key flag var
  ReadRegDWORD ${var} HKCU "${UNINSTALL_KEY}" "${flag}"
  ${If} ${var} == ""
    StrCpy ${var} 0
    ClearErrors
    EnumRegKey $0 HKCU "${key}" 0
    ${If} ${Errors}
      StrCpy ${var} 1
    ${EndIf}
  ${EndIf}
!macroend

Section "Sorvane"
  ; What existed before, so that the uninstaller removes only what this made.
  ; A flag that an earlier install of this program recorded stays.
  ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ${If} $1 == ""
    StrCpy $1 0
    ${IfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
      StrCpy $1 1
    ${EndIf}
  ${EndIf}
  !insertmacro NOTE_KEY_MADE "Software\Classes" "MadeClassesKey" $2
  !insertmacro NOTE_KEY_MADE "${CLASSES_DIRECTORY}" "MadeDirectoryKey" $3
  !insertmacro NOTE_KEY_MADE "${CLASSES_DIRECTORY}\shell" "MadeShellKey" $4
  !insertmacro NOTE_KEY_MADE "${UNINSTALL_PARENT}" "MadeUninstallKey" $5

  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\sorvane.exe"

  ; A folder's context menu, for this user only.
  WriteRegStr HKCU "${MENU_KEY}" "" "$(SORVANE_MENU)"
  WriteRegStr HKCU "${MENU_KEY}" "Icon" "$\"$INSTDIR\sorvane.exe$\""
  WriteRegStr HKCU "${MENU_KEY}\command" "" "$\"$INSTDIR\sorvane.exe$\" $\"%1$\""

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\sorvane.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Also when silent, where no page saves it.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallerLanguage" $LANGUAGE
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder" $1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeClassesKey" $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeDirectoryKey" $3
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeShellKey" $4
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeUninstallKey" $5
SectionEnd

; Deletes the key when it has neither subkeys nor values.
!macro DELETE_KEY_IF_EMPTY key
  ClearErrors
  EnumRegKey $0 HKCU "${key}" 0
  EnumRegValue $6 HKCU "${key}" 0
  ${If} $0 == ""
  ${AndIf} $6 == ""
    DeleteRegKey /ifempty HKCU "${key}"
  ${EndIf}
!macroend

Section "Uninstall"
  ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ReadRegDWORD $2 HKCU "${UNINSTALL_KEY}" "MadeClassesKey"
  ReadRegDWORD $3 HKCU "${UNINSTALL_KEY}" "MadeDirectoryKey"
  ReadRegDWORD $4 HKCU "${UNINSTALL_KEY}" "MadeShellKey"
  ReadRegDWORD $5 HKCU "${UNINSTALL_KEY}" "MadeUninstallKey"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKCU "${MENU_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The keys this install made, deepest first, each only when nothing else is in it.
  ${If} $4 == 1
    !insertmacro DELETE_KEY_IF_EMPTY "${CLASSES_DIRECTORY}\shell"
  ${EndIf}
  ${If} $3 == 1
    !insertmacro DELETE_KEY_IF_EMPTY "${CLASSES_DIRECTORY}"
  ${EndIf}
  ${If} $2 == 1
    !insertmacro DELETE_KEY_IF_EMPTY "Software\Classes"
  ${EndIf}
  ${If} $5 == 1
    !insertmacro DELETE_KEY_IF_EMPTY "${UNINSTALL_PARENT}"
  ${EndIf}
  ; The program's per-user folder and what it wrote there; the folder only when empty.
  Delete "$LOCALAPPDATA\${NAME}\tick.svg"
  RMDir "$LOCALAPPDATA\${NAME}"
  ; Only what the installer put there; anything else the user kept in the folder stays.
  !include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $1 == 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
SectionEnd
